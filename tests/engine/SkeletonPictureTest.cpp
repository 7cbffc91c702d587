// A skeleton asset with a picture beside it is drawn as that picture, in its proportions, standing on the
// figure's base; one without stays the labelled shape, and a picture that cannot be decoded is logged.
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/backend/PngWriter.h"
#include "engine/render/backend/SoftwareRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf {
namespace {

class SkeletonPictureTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SkeletonDataLoader::Register();
        std::filesystem::create_directories(Folder());
        AssetStore::SetAssetsDir(dir.Path());
    }
    std::filesystem::path Folder() const { return dir.Path() / "GameRes/ABPrefab/Enemy/9"; }
    void WriteSkeleton(const std::string& name) const {
        std::ofstream(Folder() / (name + ".json"))
            << R"({"name": "Enemy 9", "animations": {"idle": {"duration": 1}}})";
    }
    // The item the figure puts in the draw list, for a figure box of 2 x 1 units at the origin.
    DrawItem Drawn(const std::string& name) {
        auto data = AssetStore::Load<SkeletonData>("ABPrefab/Enemy/9", name);
        EXPECT_TRUE(data);
        auto* figure = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
        figure->figureSize = {2, 1};
        figure->SetSkeletonData(data);
        figure->Initialize();
        DrawList list;
        figure->Submit(list, View{});
        EXPECT_EQ(list.Items().size(), 1u);
        return list.Items().empty() ? DrawItem{} : list.Items()[0];
    }
    test::TempDir dir;
};

TEST_F(SkeletonPictureTest, APictureIsDrawnInItsProportionsOnTheFiguresBase) {
    WriteSkeleton("Skeleton");
    // 10 wide, 20 tall: in a box of 2 x 1 units it is half a unit wide and one unit tall.
    ASSERT_TRUE(PngWriter::Write((Folder() / "Skeleton.png").string(), 10, 20,
                                 std::vector<uint8_t>(10 * 20 * 4, 200)));
    const DrawItem item = Drawn("Skeleton");
    ASSERT_TRUE(item.sprite);
    EXPECT_TRUE(item.sprite->texture);
    const float ppu = View{}.PixelsPerUnit();
    const Vector2 origin = View{}.WorldToScreen({0, 0});
    // Corners: top-left, top-right, bottom-right, bottom-left.
    EXPECT_FLOAT_EQ(item.quad.corners[1].x - item.quad.corners[0].x, 0.5f * ppu);
    EXPECT_FLOAT_EQ(item.quad.corners[3].y - item.quad.corners[0].y, 1.0f * ppu);
    EXPECT_FLOAT_EQ(item.quad.corners[3].y, origin.y);
    EXPECT_FLOAT_EQ((item.quad.corners[0].x + item.quad.corners[1].x) / 2, origin.x);
    EXPECT_EQ(item.label, "Enemy 9");
}

TEST_F(SkeletonPictureTest, WithoutAPictureTheFigureIsTheLabelledShapeOfItsWholeBox) {
    WriteSkeleton("Skeleton");
    const DrawItem item = Drawn("Skeleton");
    EXPECT_FALSE(item.sprite);
    EXPECT_FLOAT_EQ(item.quad.corners[1].x - item.quad.corners[0].x, 2 * View{}.PixelsPerUnit());
    EXPECT_EQ(item.label, "Enemy 9");
}

TEST_F(SkeletonPictureTest, APictureThatCannotBeDecodedIsLoggedAndTheFigureStaysAShape) {
    WriteSkeleton("Skeleton");
    std::ofstream(Folder() / "Skeleton.png") << "not a picture";
    const DrawItem item = Drawn("Skeleton");
    EXPECT_FALSE(item.sprite);
    EXPECT_TRUE(log.Contains("cannot decode Skeleton.png"));
}

TEST_F(SkeletonPictureTest, APictureBrokenBehindItsHeaderIsLoggedWhenDrawnAndDrawnAsAShape) {
    WriteSkeleton("Skeleton");
    ASSERT_TRUE(PngWriter::Write((Folder() / "Skeleton.png").string(), 10, 20,
                                 std::vector<uint8_t>(10 * 20 * 4, 200)));
    // Cut short after the header: the size reads, the pixels do not.
    std::filesystem::resize_file(Folder() / "Skeleton.png", 40);
    const DrawItem item = Drawn("Skeleton");
    ASSERT_TRUE(item.sprite && item.sprite->texture);
    EXPECT_EQ(item.sprite->size, Vector2(10, 20));
    EXPECT_EQ(log.Errors(), 0);
    DrawList list;
    list.Add(item);
    SoftwareRenderer renderer(View{}.screenWidth, View{}.screenHeight);
    renderer.Render(list, Color{0, 0, 0, 1});
    DrawItem shape = item;
    auto bare = std::make_shared<Sprite>(*item.sprite);
    bare->texture = nullptr;
    shape.sprite = bare;
    DrawList shapeList;
    shapeList.Add(shape);
    SoftwareRenderer shapeRenderer(View{}.screenWidth, View{}.screenHeight);
    shapeRenderer.Render(shapeList, Color{0, 0, 0, 1});
    EXPECT_EQ(renderer.Pixels(), shapeRenderer.Pixels());
    const Vector2 middle = (item.quad.corners[0] + item.quad.corners[2]) / 2;
    EXPECT_NE(renderer.PixelAt(static_cast<int>(middle.x), static_cast<int>(middle.y)), 0x000000FFu);
    EXPECT_EQ(log.Count("ABPrefab/Enemy/9/Skeleton: cannot decode Skeleton.png", LogType::Error), 1);
}

}  // namespace
}  // namespace lf
