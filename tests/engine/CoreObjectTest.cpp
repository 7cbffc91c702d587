#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {
using CoreObjectTest = test::EngineTest;
TEST_F(CoreObjectTest, Placeholder) { EXPECT_TRUE(GameObject::Create("a")); }
}  // namespace
}  // namespace lf
