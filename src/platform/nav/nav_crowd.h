#pragma once
// NavCrowd: the walking agents of one navigation mesh. Each fixed step it moves every
// agent along its route, steering round the others and keeping on the mesh, and sets the
// agents' objects where they walk. It touches the frame only while it has agents.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace platform {

class Engine;
class NavMesh;
class NavMeshAgent;

class NavCrowd {
public:
    static constexpr int kMaxAgents = 64;

    NavCrowd(Engine& engine, NavMesh& mesh);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The agent's slot, or -1 (a full crowd or a position off the mesh).
    int add(NavMeshAgent& agent, glm::vec3 position);
    void remove(int slot);
    // Every agent leaves (the mesh is going); the ones that were on it, in slot order.
    std::vector<NavMeshAgent*> clear();
    int agentCount() const { return count_; }

    // Sends the agent toward the point of the mesh nearest `target`; false when there is none.
    bool setTarget(int slot, glm::vec3 target);
    void stop(int slot);
    void setSpeed(int slot, float speed, float acceleration);
    glm::vec3 position(int slot) const;
    glm::vec3 velocity(int slot) const;
    // Metres left along the route; 0 with no target.
    float remainingDistance(int slot) const;

    // One step of `seconds`: agents move, their objects follow.
    void step(double seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Engine& engine_;
    int hookId_ = -1;
    int count_ = 0;
};

}  // namespace platform
