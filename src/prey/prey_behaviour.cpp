/*
 * Runs an animal as a state machine driven once a frame by update, after start has copied the
 * tuning and found the components. Update advances the timers, checks for death and calls the
 * current state's function, which may switch state through enter. Ground animals move by handing
 * routes to the navigation agent in walkTo; flight, lunges and the return to the lair set the
 * position directly. The bite timer runs on across state changes, unlike the other two, so the
 * pause between bites holds whatever the animal does meanwhile.
 */
#include "prey/prey_behaviour.h"

#include "platform/anim/animator.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/services/random.h"

#include <cmath>

namespace game {
namespace {

constexpr double kSteerEvery = 0.25;  // seconds between two route changes while running
// Added to both the animal's and the wolf's position, so the sight ray runs above the ground they
// stand on.
constexpr glm::vec3 kEye{0, 0.8f, 0};

glm::vec3 flat(glm::vec3 v) { return {v.x, 0, v.z}; }

// Unit direction with height ignored. Points that nearly coincide give +z, which avoids dividing
// by a length of zero.
glm::vec3 flatDirection(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = flat(to - from);
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : glm::vec3(0, 0, 1);
}

}  // namespace

// What the animal's animator plays in each state: the first of these states it has.
struct Looks {
    std::string_view first, second;
};
// Indexed by State, so the rows must keep the enum's order; a new state needs a row here and a
// name in stateName.
constexpr Looks kLooks[] = {
    {"Eat", "Idle"},             // Graze
    {"Walk", "Idle"},            // Wander
    {"Run", "Walk"},             // Flee
    {"GroundTakeOff", "Fly"},    // TakeFlight
    {"Run", "Walk"},             // Circle
    {"Run", "Walk"},             // Charge
    {"Attack", "Idle"},          // Attack
    {"Idle", ""},                // Lurk
    {"Attack", "Run"},           // Lunge
    {"Walk", "Idle"},            // Return
    {"", ""},                    // Dead: its Health plays the death state
};

std::string_view PreyBehaviour::stateName(State state) {
    static constexpr std::string_view names[] = {"Graze", "Wander", "Flee",  "TakeFlight", "Circle", "Charge",
                                                 "Attack", "Lurk",  "Lunge", "Return",     "Dead"};
    return names[state];
}

void PreyBehaviour::start() {
    const std::string owner = "PreyBehaviour on " + gameObject().name();
    if (tuning) {
        // A copy, so mending it leaves the shared tuning untouched; later changes to that tuning
        // do not reach this animal.
        tuned_ = *tuning;
    } else {
        platform::log::error("{}: tuning is not set; it lives by the default tuning", owner);
    }
    // Each call mends and reports one fault, so the loop logs them all. It ends only because the
    // defaults themselves pass the checks.
    for (TuningFault fault = mendTuning(tuned_); !fault.field.empty(); fault = mendTuning(tuned_))
        platform::log::error("{}: tuning field {} {}; it keeps its default", owner, fault.field, fault.reason);

    health_ = gameObject().getComponent<Health>();
    if (Health* h = health_.get()) h->setMaxHealth(tuned_.maxHealth);
    else platform::log::error("{}: it has no Health; it cannot be hurt", owner);

    // An ambusher moves by setting its position, so it needs no agent.
    const bool walks = tuned_.behaviour != "ambush";
    agent_ = gameObject().getComponent<platform::NavMeshAgent>();
    if (walks && !agent_) platform::log::error("{}: it has no NavMeshAgent; it stays where it is", owner);

    if (platform::AnimalController* w = wolf.get()) {
        wolfHealth_ = w->gameObject().getComponent<Health>();
    } else {
        platform::log::error("{}: wolf is not set; it never notices the wolf", owner);
    }
    if (tuned_.behaviour == "ambush" && !water)
        platform::log::error("{}: water is not set; it lies in wait but never lunges", owner);

    animator_ = gameObject().getComponent<platform::Animator>();
    // The starting place is the centre of wandering for an animal without a herd, and the spot an
    // ambusher returns to.
    lair_ = transform().position();
    // A random angle within a full turn, so that several fighters do not all start round the wolf
    // from the same side.
    circleAngle_ = platform::Random::global().range(0.0f, 6.2831853f);
    ready_ = true;
    enter(tuned_.behaviour == "ambush" ? Lurk : Graze);
}

void PreyBehaviour::enter(State next) {
    state_ = next;
    inState_ = 0;
    if (platform::Animator* animator = animator_.get(); animator) {
        const Looks& looks = kLooks[next];
        if (!looks.first.empty() && animator->hasState(looks.first)) animator->play(looks.first);
        else if (!looks.second.empty() && animator->hasState(looks.second)) animator->play(looks.second);
    }
    // Far above kSteerEvery, so the new state's first frame sets a route without waiting out the
    // old one.
    sinceSteer_ = 1e9;  // steer at once
    platform::NavMeshAgent* agent = agent_.get();
    // States that stand still cancel the route here; the walking ones get theirs later from
    // walkTo.
    switch (next) {
    case Graze:
    case Lurk:
    case Dead:
        if (agent) agent->stop();
        break;
    case TakeFlight:
        if (agent) agent->setEnabled(false);  // off the mesh, into the air
        break;
    default:
        break;
    }
}

void PreyBehaviour::update() {
    if (!ready_ || state_ == Dead) return;
    // Checked before the state runs, so an animal found dead neither moves nor bites in that
    // frame.
    if (const Health* h = health_.get(); h && h->dead()) {
        enter(Dead);
        return;
    }
    const double dt = engine().deltaTime();
    inState_ += dt;
    sinceSteer_ += dt;
    sinceBite_ += dt;
    switch (state_) {
    case Graze: graze(dt); break;
    case Wander: wander(); break;
    case Flee: flee(dt); break;
    case TakeFlight: takeFlight(dt); break;
    case Circle: circle(dt); break;
    // One function serves both, since it moves between them as the wolf comes into reach or leaves
    // it.
    case Charge:
    case Attack: charge(dt); break;
    case Lurk: lurk(); break;
    case Lunge: lunge(dt); break;
    case Return: returnToLair(dt); break;
    case Dead: break;
    }
}

// --- the states -------------------------------------------------------------------------

void PreyBehaviour::graze(double) {
    if (noticesWolf()) return react();
    if (inState_ < tuned_.grazeTime) return;
    platform::Random& random = platform::Random::global();
    const float angle = random.range(0.0f, 6.2831853f);
    const float reach = random.range(0.0f, tuned_.wanderRadius);
    // A herdRadius above 0 only marks a herd animal here; the distance walked comes from
    // wanderRadius. With angle 0 and reach 4 the target is 4 along x from the middle.
    const glm::vec3 middle = tuned_.herdRadius > 0 ? herdMiddle() : lair_;
    enter(Wander);
    walkTo(middle + glm::vec3(std::cos(angle), 0, std::sin(angle)) * reach, tuned_.walkSpeed);
}

void PreyBehaviour::wander() {
    if (noticesWolf()) return react();
    const platform::NavMeshAgent* agent = agent_.get();
    // The time limit frees an animal whose target cannot be reached: with a grazeTime of 5 it
    // gives up after 15 seconds.
    if (agent == nullptr || agent->remainingDistance() < 0.3f || inState_ > tuned_.grazeTime * 3) enter(Graze);
}

void PreyBehaviour::flee(double) {
    if (!wolf || wolfDistance() > tuned_.calmDistance) return enter(Graze);
    if (sinceSteer_ < kSteerEvery) return;
    // Away from the wolf; a herd animal keeps toward its herd as it goes.
    glm::vec3 away = flatDirection(wolfPosition(), transform().position());
    // Fleeing weighs twice as much as the herd, so the pull can bend the route but never turn it
    // back toward the wolf. Away (1,0,0) with the herd at (0,0,1) gives (2,0,1), about
    // (0.89,0,0.45) once normalised.
    if (tuned_.herdRadius > 0) away = flatDirection({0, 0, 0}, away * 2.0f + flatDirection(transform().position(), herdMiddle()));
    walkTo(transform().position() + away * 6.0f, tuned_.runSpeed);
}

void PreyBehaviour::takeFlight(double dt) {
    const glm::vec3 away = wolf ? flatDirection(wolfPosition(), transform().position()) : glm::vec3(0, 0, 1);
    const float climb = tuned_.climbSpeed * static_cast<float>(dt);
    // Goes sideways twice as fast as it rises: a climbSpeed of 3 over 0.1 seconds gives 0.3 up and
    // 0.6 away.
    transform().setPosition(transform().position() + glm::vec3(0, climb, 0) + away * climb * 2.0f);
    if (inState_ >= tuned_.flightTime) gameObject().setActive(false);
}

void PreyBehaviour::circle(double) {
    if (shaken()) return enter(Flee);
    if (!wolf || wolfDistance() > tuned_.calmDistance) return enter(Graze);
    // attackInterval also sets how long it circles before it charges.
    if (inState_ >= tuned_.attackInterval) return enter(Charge);
    if (sinceSteer_ < kSteerEvery) return;
    // The target point moves on 0.6 radians at each steer, so a full lap takes about 10.5 steers,
    // or some 2.6 seconds.
    circleAngle_ += 0.6f;
    const glm::vec3 round(std::cos(circleAngle_), 0, std::sin(circleAngle_));
    walkTo(wolfPosition() + round * tuned_.circleRadius, tuned_.runSpeed * 0.6f);
}

void PreyBehaviour::charge(double) {
    if (shaken()) return enter(Flee);
    if (!wolf || wolfDistance() > tuned_.calmDistance) return enter(Graze);
    if (wolfDistance() <= tuned_.attackRange) {
        if (state_ != Attack) enter(Attack);
        if (platform::NavMeshAgent* agent = agent_.get()) agent->stop();
        // sinceBite_ starts huge, so the first bite lands on arrival. Afterwards an animal that
        // does not circle stays here and bites once per interval.
        if (sinceBite_ >= tuned_.attackInterval) {
            bite();
            if (tuned_.circleRadius > 0) return enter(Circle);
        }
        return;
    }
    // The wolf has slipped out of reach. Entering Charge also resets the steering timer, so the
    // next line sets a route in this same frame.
    if (state_ == Attack) enter(Charge);
    if (sinceSteer_ >= kSteerEvery) walkTo(wolfPosition(), tuned_.runSpeed);
}

void PreyBehaviour::lurk() {
    // Hurt or not, an ambusher keeps to its water.
    if (sinceBite_ < tuned_.attackInterval || !inWater() || !wolf) return;
    // Distance is compared first, so the ray cast in noticesWolf is spent only on a wolf within
    // lunging reach.
    if (wolfDistance() <= tuned_.lungeDistance && noticesWolf()) enter(Lunge);
}

void PreyBehaviour::lunge(double dt) {
    const float step = tuned_.lungeSpeed * static_cast<float>(dt);
    const glm::vec3 here = transform().position();
    const float distance = wolfDistance();
    if (distance <= tuned_.attackRange) {
        bite();
        return enter(Return);
    }
    // A lunge is one burst: it reaches no further than twice its lunging distance.
    if (!wolf || inState_ * tuned_.lungeSpeed > tuned_.lungeDistance * 2) return enter(Return);
    // The smaller of the two keeps a long frame from carrying it past the wolf. Its height does
    // not change, as the direction is flat.
    transform().setPosition(here + flatDirection(here, wolfPosition()) * std::min(step, distance));
}

void PreyBehaviour::returnToLair(double dt) {
    const glm::vec3 here = transform().position();
    const float left = glm::length(flat(lair_ - here));
    const float step = tuned_.walkSpeed * static_cast<float>(dt);
    // Snapping on the last step avoids overshooting back and forth, and restores the lair's exact
    // height, which the flat steps ignore.
    if (left <= step) {
        transform().setPosition(lair_);
        return enter(Lurk);
    }
    transform().setPosition(here + flatDirection(here, lair_) * step);
}

// --- what the states share --------------------------------------------------------------

void PreyBehaviour::react() {
    const std::string& kind = tuned_.behaviour;
    if (kind == "fly") enter(TakeFlight);
    else if (kind == "fight") enter(tuned_.circleRadius > 0 ? Circle : Charge);
    else if (kind == "ambush") enter(Lurk);
    else enter(Flee);
}

// An inactive or dead wolf goes unnoticed. Stance picks the reach, and the sight ray is cast only
// once the wolf is within it.
bool PreyBehaviour::noticesWolf() const {
    const platform::AnimalController* w = wolf.get();
    if (w == nullptr || !w->gameObject().activeInHierarchy()) return false;
    if (const Health* h = wolfHealth_.get(); h && h->dead()) return false;
    const bool sneaking = w->stance() == platform::AnimalController::Sneak;
    const float reach = sneaking ? tuned_.sneakNoticeDistance : tuned_.noticeDistance;
    const float distance = wolfDistance();
    return distance <= reach && inSight(transform().position() + kEye, wolfPosition() + kEye);
}

bool PreyBehaviour::inSight(glm::vec3 eye, glm::vec3 target) const {
    // The ray leaves both bodies out (it starts and ends half a metre from either eye), so
    // whatever it meets stands between them.
    constexpr float kBody = 0.5f;
    platform::PhysicsWorld* world = platform::PhysicsWorld::find(engine());
    const float distance = glm::distance(eye, target);
    // Within one metre nothing is left of the ray after trimming both ends, so the wolf counts as
    // seen; so it does without a physics world. Eyes 10 apart give a ray of length 9.
    if (world == nullptr || distance <= 2 * kBody) return true;
    const glm::vec3 direction = (target - eye) / distance;
    return !world->raycast(eye + direction * kBody, direction, distance - 2 * kBody);
}

bool PreyBehaviour::shaken() const {
    const Health* h = health_.get();
    // With a courage of 0.75 and 100 health it flees below 25. Courage 1 never flees, and courage
    // 0 flees at the first loss.
    return h && h->health < h->maxHealth * (1 - tuned_.courage);
}

glm::vec3 PreyBehaviour::herdMiddle() const {
    const platform::Transform* parent = transform().parent();
    if (parent == nullptr) return transform().position();
    glm::vec3 sum(0);
    int count = 0;
    // The herd is the living, active animals of the same species directly under the same parent,
    // this one included.
    for (const auto& child : parent->gameObject().children()) {
        const auto* mate = child->getComponent<PreyBehaviour>();
        if (mate == nullptr || mate->state_ == Dead || !child->activeInHierarchy()) continue;
        if (mate->tuned_.species != tuned_.species) continue;
        sum += child->transform().position();
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : transform().position();
}

void PreyBehaviour::walkTo(glm::vec3 target, float speed) {
    sinceSteer_ = 0;
    platform::NavMeshAgent* agent = agent_.get();
    if (agent == nullptr) return;
    if (agent->speed != speed) agent->setSpeed(speed);
    // An animal that cannot get onto the mesh (its agent said why) stays where it stands.
    if (!agent->setDestination(target) && !agent->onMesh()) agent_ = nullptr;
}

void PreyBehaviour::bite() {
    // Restarted even when the wolf has no Health, so the rhythm of attacks stays the same.
    sinceBite_ = 0;
    if (Health* h = wolfHealth_.get()) h->TakeDamage(tuned_.damage);
}

glm::vec3 PreyBehaviour::wolfPosition() const {
    const platform::AnimalController* w = wolf.get();
    // Without a wolf this is the animal's own position, making wolfDistance 0, so a small distance
    // alone does not prove that a wolf is there.
    return w ? w->transform().position() : transform().position();
}

// Horizontal only: a wolf on a ledge straight above is at distance 0.
float PreyBehaviour::wolfDistance() const { return glm::length(flat(wolfPosition() - transform().position())); }

bool PreyBehaviour::inWater() const {
    const platform::GameObject* pool = water.get();
    return pool && glm::length(flat(pool->transform().position() - transform().position())) <= waterRadius;
}

void PreyBehaviour::registerType(platform::Registry& registry) {
    registry.component<PreyBehaviour>("PreyBehaviour")
        .field("tuning", &PreyBehaviour::tuning)
        .field("wolf", &PreyBehaviour::wolf)
        .field("water", &PreyBehaviour::water)
        .field("waterRadius", &PreyBehaviour::waterRadius)
        .field("state", &PreyBehaviour::state_);
}

}  // namespace game
