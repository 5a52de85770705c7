#pragma once
// Module-internal: Bullet's dynamics world, which keeps the simulated bodies in a list of
// their own, with a way to move a body between the simulated and the static kind in place.
// Taking a body out and adding it again would drop and remake its broadphase entry, which
// allocates: pooled projectiles change kind each time they leave or come back.
#include <btBulletDynamicsCommon.h>

namespace engine {

class BodyWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // After a body in the world became static or simulated: the simulated list follows.
    void Resort(btRigidBody& body) {
        const int at = m_nonStaticRigidBodies.findLinearSearch(&body);
        const bool listed = at < m_nonStaticRigidBodies.size();
        if (body.isStaticObject()) {
            if (listed) m_nonStaticRigidBodies.remove(&body);
            body.setActivationState(ISLAND_SLEEPING);  // as a static body joins
        } else if (!listed) {
            m_nonStaticRigidBodies.push_back(&body);
        }
    }
};

}  // namespace engine
