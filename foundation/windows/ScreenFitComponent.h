#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Which design side the screen is matched on.
enum class ScalerModel { Width = 0, Height = 1 };

// The screen's shape against the design resolution, and fits of interface parts on squat (tablet-like,
// height / width below 1.45) and tall (above 2.1) screens. The ratios are taken at Init and kept in single
// precision; the tests compare them with the decimal constants in double precision.
class ScreenFitComponent : public lf::Component {
  public:
    static constexpr double kSquat = 1.45;
    static constexpr double kTall = 2.1;
    static constexpr float kTopBarShift = 36;

    ScalerModel scalerModel = ScalerModel::Width;
    float baseWidth = 0;
    float baseHeight = 0;
    float height2Width = 0;
    float width2Height = 0;
    float ratioWidth = 0;
    float ratioHeight = 0;
    float screenRatio = 0;

    // Stores the design resolution (width, height) and model and takes the screen's ratios.
    void Init(lf::Vector2 widthAndHei, ScalerModel model);
    void SetBaseWidthAndHeight(lf::Vector2 widthAndHei);
    void SetScalerModel(ScalerModel model);
    void GetBaseRatio();
    void GetRatioNum();
    void GetScreenRatio();

    float GetRationPos(float pos) const;
    lf::Vector3 GetRationPos(lf::Vector3 pos) const;

    bool IsIpad() const;
    // The current screen's height / width is at most 1.45.
    static bool IsWidthScreen();
    bool isHigh() const;

    // On a tall screen moves `trans` down by 36 units of local position.
    void TopFit(lf::Transform* trans) const;
    // Adds (0, move, 0) to the local position on any screen.
    void TopFit(lf::Transform* trans, float move) const;
    // On a squat screen sets the local scale of `trans` to `scale` on all axes.
    void CenterLess(lf::Transform* trans, float scale) const;
    static void ChangScale(lf::Transform* trans, float targetScale);
    // ChangScale when the current screen's height / width is at most 1.45.
    static void FitPadScale(lf::Transform* trans, float targetScale);
};
