#pragma once

#include <string>

// The templates of the hero skills' effect sets, built in code and registered with the asset store in the
// hero's bundle "ABPrefab/Hero/" + hero name; the skin assets ("SkinMsg_0", ...) name them.
// - "HS<id>_Cast" for every skill and "HS<id>_Take" for the skills that mark what they affect: a shape;
//   a cast effect plays once and switches itself off, a take effect stays until its skill hides it.
// - "HS1001_Ball" (a flying ball on the layer "Bullet" with the relay that reports every contact) and
//   "HS1001_BallHit"; "HS2004_Holder" (HS2004Holder); "HS3003_Hit"; "HS5001_Tree" (HS5001Holder with
//   its "Grey", "Color" and "Mask" renderers); "HS5002_Holder" (HS5002Holder firing "HS5002_Shot" after
//   "HS5002_Appear"); "HS5003_Label" (a label whose first child is the text); "HS5004_Seed".
class SkillTemplates {
  public:
    static void RegisterAll();
    // The bundle of hero digit 1 to 5.
    static std::string BundleOf(int heroDigit);
};
