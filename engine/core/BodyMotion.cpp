/*
 * Routes moves through one replaceable function pointer; installing null restores the plain
 * transform move, so MoveBody calls it without a check.
 */
#include "engine/core/BodyMotion.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
void MoveTransform(GameObject& obj, glm::vec3 d) { obj.transform().Translate(d); }
BodyMoveFn& Current() {
    static BodyMoveFn fn = &MoveTransform;
    return fn;
}
}  // namespace

void SetBodyMove(BodyMoveFn fn) { Current() = fn ? fn : &MoveTransform; }
void MoveBody(GameObject& obj, glm::vec3 d) { Current()(obj, d); }

}  // namespace engine
