// The Detour crowd backend of the walking agents.
#include "platform/nav/nav_crowd.h"

#include "platform/log/log.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cmath>

namespace platform {

// Slots in agents are Detour's own agent indices, and a null entry means the slot is free. The
// agents are borrowed, so one must be removed before it is destroyed.
struct NavCrowd::Impl {
    dtCrowd* crowd = dtAllocCrowd();
    std::array<NavMeshAgent*, kMaxAgents> agents{};
    ~Impl() { dtFreeCrowd(crowd); }
};

NavCrowd::NavCrowd(Engine& engine, NavMesh& mesh) : impl_(std::make_unique<Impl>()), engine_(engine) {
    const NavBuildSettings& s = mesh.settings();
    // The second argument is the largest agent radius the crowd allows for: twice the radius the
    // mesh was built for, and at least 0.2.
    if (!impl_->crowd || !impl_->crowd->init(kMaxAgents, std::max(s.agentRadius, 0.1f) * 2, &mesh.detour())) {
        log::error("the navigation mesh could not make room for walking agents");
        dtFreeCrowd(impl_->crowd);
        // A null crowd marks the failed state. The methods that reach into Detour test for it, so
        // the object stays usable but takes no agents.
        impl_->crowd = nullptr;
        return;
    }
    dtQueryFilter* filter = impl_->crowd->getEditableFilter(0);
    // Detour passes a polygon when it has some included flag and no excluded one, so this admits
    // every polygon with at least one flag set. setTarget() searches with the same filter 0.
    filter->setIncludeFlags(0xffff);
    filter->setExcludeFlags(0);
}

NavCrowd::~NavCrowd() {
    // Agents are told while the crowd still exists. The phase hook captures this object, so it
    // must be gone before the object is.
    clear();
    if (hookId_ >= 0) engine_.removePhaseHook(hookId_);
}

int NavCrowd::add(NavMeshAgent& agent, glm::vec3 position) {
    if (!impl_->crowd) return -1;
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    // Both ranges grow with the agent: a radius of 0.5 looks 6 metres round for neighbours and
    // optimises its path within 15.
    params.collisionQueryRange = agent.radius * 12;
    params.pathOptimizationRange = agent.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    params.obstacleAvoidanceType = 3;
    const int slot = impl_->crowd->addAgent(&position.x, &params);
    if (slot < 0) return -1;
    impl_->agents[slot] = &agent;
    // Only the first agent installs the hook, and remove() takes it away with the last, so count_
    // must change just once for each agent that joins or leaves.
    if (count_++ == 0)
        hookId_ = engine_.addPhaseHook(FramePhase::FixedStep, [this] { step(engine_.fixedDeltaTime()); });
    return slot;
}

void NavCrowd::remove(int slot) {
    // A slot that is out of range or already free is ignored, so removing twice does not upset the
    // count.
    if (!impl_->crowd || slot < 0 || slot >= kMaxAgents || !impl_->agents[slot]) return;
    impl_->crowd->removeAgent(slot);
    impl_->agents[slot] = nullptr;
    if (--count_ == 0 && hookId_ >= 0) {
        engine_.removePhaseHook(hookId_);
        hookId_ = -1;
    }
}

std::vector<NavMeshAgent*> NavCrowd::clear() {
    std::vector<NavMeshAgent*> left;
    for (int slot = 0; slot < kMaxAgents; ++slot)
        if (NavMeshAgent* agent = impl_->agents[slot]) {
            // The slot is emptied before the agent hears of it, so a call to remove() for that
            // slot from leftMesh() does nothing.
            remove(slot);
            agent->leftMesh();
            left.push_back(agent);
        }
    return left;
}

bool NavCrowd::setTarget(int slot, glm::vec3 target) {
    if (!impl_->crowd || slot < 0 || slot >= kMaxAgents || !impl_->agents[slot]) return false;
    // One infinite or NaN coordinate makes the sum non-finite, so a single test covers all three.
    if (!std::isfinite(target.x + target.y + target.z)) return false;
    dtPolyRef ref = 0;
    glm::vec3 onMesh;
    const dtNavMeshQuery* query = impl_->crowd->getNavMeshQuery();
    // The search can succeed and still find nothing in its box, leaving ref at 0, so both are
    // checked. A target farther from the mesh than the query's half extents is therefore refused.
    if (dtStatusFailed(query->findNearestPoly(&target.x, impl_->crowd->getQueryHalfExtents(),
                                              impl_->crowd->getFilter(0), &ref, &onMesh.x)) ||
        !ref)
        return false;
    return impl_->crowd->requestMoveTarget(slot, ref, &onMesh.x);
}

void NavCrowd::stop(int slot) {
    if (impl_->crowd && slot >= 0 && slot < kMaxAgents && impl_->agents[slot]) impl_->crowd->resetMoveTarget(slot);
}

void NavCrowd::setSpeed(int slot, float speed, float acceleration) {
    if (!impl_->crowd || slot < 0 || slot >= kMaxAgents || !impl_->agents[slot]) return;
    // Starts from a copy of the current parameters so that radius, avoidance and the other
    // settings survive the update.
    dtCrowdAgentParams params = impl_->crowd->getAgent(slot)->params;
    params.maxSpeed = speed;
    params.maxAcceleration = acceleration;
    impl_->crowd->updateAgentParameters(slot, &params);
}

glm::vec3 NavCrowd::position(int slot) const {
    const dtCrowdAgent* a = impl_->crowd ? impl_->crowd->getAgent(slot) : nullptr;
    return a ? glm::vec3(a->npos[0], a->npos[1], a->npos[2]) : glm::vec3(0);
}

glm::vec3 NavCrowd::velocity(int slot) const {
    const dtCrowdAgent* a = impl_->crowd ? impl_->crowd->getAgent(slot) : nullptr;
    return a ? glm::vec3(a->vel[0], a->vel[1], a->vel[2]) : glm::vec3(0);
}

float NavCrowd::remainingDistance(int slot) const {
    const dtCrowdAgent* a = impl_->crowd ? impl_->crowd->getAgent(slot) : nullptr;
    // A failed request counts as no target, so a distance of 0 doesn't by itself mean that the
    // agent arrived.
    if (!a || a->targetState == DT_CROWDAGENT_TARGET_NONE || a->targetState == DT_CROWDAGENT_TARGET_FAILED) return 0;
    float total = 0;
    const float* from = a->npos;
    // Detour keeps only the next few corners of the route. Corners 3 and then 4 metres on, with
    // the target 5 metres past the last, give 12.
    for (int i = 0; i < a->ncorners; ++i) {
        total += dtVdist(from, &a->cornerVerts[3 * i]);
        from = &a->cornerVerts[3 * i];
    }
    const bool reachesEnd = a->ncorners > 0 && (a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END);
    // The stretch beyond the known corners is measured in a straight line, so the result may be
    // short of the real walk until the end comes into view.
    if (!reachesEnd) total += dtVdist(from, a->targetPos);
    return total;
}

void NavCrowd::step(double seconds) {
    if (!impl_->crowd || !(seconds > 0)) return;
    // The whole crowd moves before any object is updated, so each agent is handed its place from
    // the same finished step.
    impl_->crowd->update(static_cast<float>(seconds), nullptr);
    for (int slot = 0; slot < kMaxAgents; ++slot)
        if (NavMeshAgent* agent = impl_->agents[slot]) agent->followCrowd(position(slot), velocity(slot));
}

}  // namespace platform
