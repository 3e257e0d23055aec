// The Bullet backend of the physics world: only this file includes Bullet's headers.
#include "platform/physics/physics_world.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
namespace {

btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Owns one physics world per engine; erasing an engine's slot destroys its world.
std::unordered_map<Engine*, std::unique_ptr<PhysicsWorld>>& worlds() {
    static std::unordered_map<Engine*, std::unique_ptr<PhysicsWorld>> all;
    return all;
}

// Colliders on one object, or on an object and one of its descendants, are one body.
bool sameBody(const GameObject& a, const GameObject& b) {
    // Each walk starts at the object itself, so two colliders on one object match at once.
    // Siblings under a common parent do not match.
    for (const GameObject* o = &a; o; o = o->parent())
        if (o == &b) return true;
    for (const GameObject* o = &b; o; o = o->parent())
        if (o == &a) return true;
    return false;
}

// What a collision volume was built from, to rebuild it only when that changes.
struct ShapeKey {
    Collider::Shape kind = Collider::Shape::None;
    glm::vec3 size{0}, scale{0};
    float radius = 0, height = 0;
    int resolution = 0;
    std::vector<float> heights;
};

}  // namespace

// Holds Bullet's world and one entry for each added collider. In a step, sync brings the volumes
// in line with the colliders, then findContacts compares the pairs touching now with those of the
// step before and fills the deliveries that step hands out.
struct PhysicsWorld::Impl {
    struct Entry {
        Collider* collider = nullptr;
        // Rises with each collider added and is not reused, so pairs sort the same way from step
        // to step, whatever the entries' addresses.
        std::uint64_t serial = 0;
        btCollisionObject object;
        std::unique_ptr<btCollisionShape> shape;
        ShapeKey key;
        std::vector<float> heights;  // the terrain's grid, kept for Bullet to read
        float terrainMid = 0;        // Bullet centres a height field on its height range
        bool inWorld = false;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Delivery {
        // References and not pointers, since a handler for an earlier delivery may destroy either
        // collider.
        Ref<Collider> trigger, other;
        ContactPhase phase;
    };

    // Only pairs with a trigger in them are read after a step (the character's moves make
    // their own sweeps): every other pair is left out before the narrow phase, which would
    // otherwise test each rock and tree against the terrain's triangles every step.
    struct TriggerPairsOnly final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            const Entry* a = entryOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
            const Entry* b = entryOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
            if (!a || !b) return true;
            return a->collider->isTrigger || b->collider->isTrigger;
        }
    };

    explicit Impl(Engine& e) : engine(e), dispatcher(&config), world(&dispatcher, &broadphase, &config) {
        world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    }

    Engine& engine;
    int hookId = 0;
    bool stepping = false;
    std::uint64_t nextSerial = 1;
    // Declaration order matters: the dispatcher is built from config, and the world from all that
    // stand above it. The entries come after the world and so are destroyed before it, which is
    // why ~PhysicsWorld first takes their objects out.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    TriggerPairsOnly pairFilter;
    btCollisionWorld world;
    std::vector<std::unique_ptr<Entry>> entries;
    struct Pair {
        PairKey key;
        Entry* a;
        Entry* b;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    // Pairs touching after the last step and found in this one, sorted by key; kept, with
    // the deliveries, from step to step so a steady step allocates nothing.
    std::vector<Pair> touching, found;
    std::vector<Delivery> deliveries;

    bool wasTouching(const PairKey& key) const {
        // A binary search, so the list must be sorted by key. The null entries do no harm, as only
        // keys are compared.
        auto it = std::lower_bound(touching.begin(), touching.end(), Pair{key, nullptr, nullptr});
        return it != touching.end() && it->key == key;
    }
    bool isFound(const PairKey& key) const {
        auto it = std::lower_bound(found.begin(), found.end(), Pair{key, nullptr, nullptr});
        return it != found.end() && it->key == key;
    }

    static Entry* entryOf(const btCollisionObject* object) {
        return static_cast<Entry*>(object->getUserPointer());
    }
    Entry* entryOf(const Collider& collider) {
        for (auto& e : entries)
            if (e->collider == &collider) return e.get();
        return nullptr;
    }

    // A disabled collider keeps its entry; sync only takes its object out of Bullet's world.
    static bool takesPart(const Collider& c) { return c.isActiveAndEnabled() && c.hasShape(); }

    void rebuildShape(Entry& e, const ShapeKey& key) {
        // The object leaves the world before its shape is destroyed, because Bullet's object
        // points to the shape. sync adds it again afterwards.
        if (e.inWorld) {
            world.removeCollisionObject(&e.object);
            e.inWorld = false;
        }
        e.object.setCollisionShape(nullptr);
        e.shape.reset();
        e.key = key;
        const glm::vec3 s = glm::abs(key.scale);
        // A lower limit for sizes, so that a scale of 0 does not produce a volume with no extent.
        const float tiny = 1e-3f;
        switch (key.kind) {
        case Collider::Shape::Box:
            // Bullet takes half extents: size 2 at scale 3 is 6 wide and is passed as 3.
            e.shape = std::make_unique<btBoxShape>(toBt(glm::max(glm::abs(key.size) * s * 0.5f, glm::vec3(tiny))));
            break;
        case Collider::Shape::Sphere:
            e.shape = std::make_unique<btSphereShape>(std::max(std::abs(key.radius) * std::max({s.x, s.y, s.z}), tiny));
            break;
        case Collider::Shape::Capsule: {
            const float r = std::max(std::abs(key.radius) * std::max(s.x, s.z), tiny);
            const float h = std::abs(key.height) * s.y;
            // Bullet measures a capsule between the centres of its caps: height 2 with radius 0.5
            // gives 1. When the caps alone fill the height, this is 0 and a sphere remains.
            e.shape = std::make_unique<btCapsuleShape>(r, std::max(h - 2 * r, 0.0f));
            break;
        }
        case Collider::Shape::Terrain: {
            const int n = key.resolution;
            // A grid that does not fit its resolution leaves the entry without a volume. The key
            // is already stored, so nothing is tried again until the collider's values change.
            if (n < 2 || key.heights.size() != static_cast<std::size_t>(n) * n) return;
            e.heights = key.heights;
            const auto [lo, hi] = std::minmax_element(e.heights.begin(), e.heights.end());
            // A flat terrain would have an empty height range, so the top is raised slightly.
            const float minH = *lo, maxH = std::max(*hi, *lo + tiny);
            // Heights from 2 to 10 at scale 1 would lie between -4 and 4 in Bullet; the 6 kept
            // here is added back by place.
            e.terrainMid = (minH + maxH) * 0.5f * s.y;
            auto terrain = std::make_unique<btHeightfieldTerrainShape>(n, n, e.heights.data(), minH, maxH, 1, false);
            // Bullet spaces the points 1 apart, and n points span n - 1 cells: a width of 100 with
            // 5 points needs a scaling of 25.
            terrain->setLocalScaling(btVector3(std::max(std::abs(key.size.x) * s.x / (n - 1), tiny), std::max(s.y, tiny),
                                               std::max(std::abs(key.size.z) * s.z / (n - 1), tiny)));
            e.shape = std::move(terrain);
            break;
        }
        case Collider::Shape::None: break;
        }
        if (e.shape) e.object.setCollisionShape(e.shape.get());
    }

    // Whether the volume was built from what the collider says now (no copies made).
    static bool upToDate(const Entry& e, const Collider& c) {
        const ShapeKey& k = e.key;
        if (k.kind != c.shapeKind() || k.size != c.size || k.scale != c.transform().lossyScale() || k.radius != c.radius ||
            k.height != c.height)
            return false;
        return k.kind != Collider::Shape::Terrain || (k.resolution == c.terrainResolution && k.heights == c.heights);
    }

    // A field filled in here must also be compared in upToDate, or a change to it would not
    // rebuild the volume.
    ShapeKey keyOf(const Collider& c) const {
        ShapeKey key;
        key.kind = c.shapeKind();
        key.size = c.size;
        key.scale = c.transform().lossyScale();
        key.radius = c.radius;
        key.height = c.height;
        if (key.kind == Collider::Shape::Terrain) {
            key.resolution = c.terrainResolution;
            key.heights = c.heights;
        }
        return key;
    }

    // Moves the volume to where its collider's object stands now; false if it has no volume.
    bool place(Entry& e, glm::vec3 position) {
        // The position is a parameter, and not read from the transform, so that pushOut can try
        // places where the object does not stand.
        const Collider& c = *e.collider;
        if (!upToDate(e, c)) rebuildShape(e, keyOf(c));
        if (!e.shape) return false;
        const Transform& t = c.transform();
        const glm::vec3 scale = t.lossyScale();
        btTransform pose;
        if (e.key.kind == Collider::Shape::Terrain) {
            // A terrain lies level whatever its object's rotation.
            pose.setIdentity();
            pose.setOrigin(toBt(position + c.center * scale + glm::vec3(0, e.terrainMid, 0)));
        } else {
            const glm::quat q = t.rotation();
            pose.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
            // The centre is scaled in the object's axes and then rotated: (0, 0, 1) at scale 2,
            // turned 90 degrees about Y, lies 2 along +X.
            pose.setOrigin(toBt(position + q * (c.center * scale)));
        }
        e.object.setWorldTransform(pose);
        return true;
    }

    // Runs before each step, ray cast and push-out, so that these see moves and field changes made
    // since the last one.
    void sync() {
        for (auto& ep : entries) {
            Entry& e = *ep;
            const bool wanted = takesPart(*e.collider) && place(e, e.collider->transform().position());
            // A rebuild inside place has cleared inWorld, so an object with a new shape is added
            // again here.
            if (wanted && !e.inWorld) {
                world.addCollisionObject(&e.object);
                e.inWorld = true;
            } else if (!wanted && e.inWorld) {
                world.removeCollisionObject(&e.object);
                e.inWorld = false;
            }
            // The broadphase searches by bounding box and not by pose; without this a moved volume
            // would still be looked for at its old place.
            if (e.inWorld) world.updateSingleAabb(&e.object);
        }
    }

    // Fills `deliveries` with this step's contacts, begins and stays first, then ends.
    void findContacts() {
        world.performDiscreteCollisionDetection();
        found.clear();
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            Entry* a = entryOf(m->getBody0());
            Entry* b = entryOf(m->getBody1());
            // Tested again because the pair filter runs when a pair forms, and isTrigger may have
            // changed since.
            if (!a || !b || (!a->collider->isTrigger && !b->collider->isTrigger)) continue;
            if (sameBody(a->collider->gameObject(), b->collider->gameObject())) continue;
            bool overlapping = false;
            // Bullet also keeps points that are close but still apart; only a distance of 0 or
            // less counts as touching.
            for (int p = 0; p < m->getNumContacts() && !overlapping; ++p)
                overlapping = m->getContactPoint(p).getDistance() <= 0;
            if (!overlapping) continue;
            // The lower serial goes first, so serials 7 and 3 give the key (3, 7) whichever way
            // round Bullet reports them.
            if (a->serial > b->serial) std::swap(a, b);
            found.push_back({{a->serial, b->serial}, a, b});
        }
        // unique drops only neighbouring duplicates, so the sort must come first. isFound, and
        // wasTouching in the next step, rely on the order too.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                    found.end());

        deliveries.clear();
        auto deliver = [this](const Pair& pair, ContactPhase phase) {
            // When both are triggers, the one added first counts as the trigger, and the pair is
            // still delivered once.
            Collider& trigger = pair.a->collider->isTrigger ? *pair.a->collider : *pair.b->collider;
            Collider& other = &trigger == pair.a->collider ? *pair.b->collider : *pair.a->collider;
            deliveries.push_back({Ref<Collider>(trigger), Ref<Collider>(other), phase});
        };
        // If pairs 1 and 2 touched before and 2 and 3 touch now, 2 gets Stay, 3 gets Begin and 1
        // gets End.
        for (const Pair& pair : found) deliver(pair, wasTouching(pair.key) ? ContactPhase::Stay : ContactPhase::Begin);
        for (const Pair& pair : touching)
            if (!isFound(pair.key)) deliver(pair, ContactPhase::End);
        std::swap(touching, found);
    }
};

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    auto& slot = worlds()[&engine];
    if (!slot) slot = std::make_unique<PhysicsWorld>(engine);
    return *slot;
}

PhysicsWorld* PhysicsWorld::find(Engine& engine) {
    auto it = worlds().find(&engine);
    return it == worlds().end() ? nullptr : it->second.get();
}

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
    // The hook captures this, so the destructor has to remove it before the world goes.
    impl_->hookId = engine.addPhaseHook(FramePhase::FixedStep, [this] { step(); });
}

PhysicsWorld::~PhysicsWorld() {
    impl_->engine.removePhaseHook(impl_->hookId);
    for (auto& e : impl_->entries) {
        if (e->inWorld) impl_->world.removeCollisionObject(&e->object);
        // These colliders are still there; with the pointer cleared, their destructors do not call
        // into a world that is gone.
        e->collider->world_ = nullptr;
    }
}

void PhysicsWorld::add(Collider& collider) {
    // Adding a collider again would give it a second entry.
    if (collider.world_ == this) return;
    auto e = std::make_unique<Impl::Entry>();
    e->collider = &collider;
    e->serial = impl_->nextSerial++;
    // Leads from Bullet's object back to its entry. The entry is on the heap, so its address stays
    // the same when the vector grows.
    e->object.setUserPointer(e.get());
    // Bullet skips pairs in which both objects are asleep, so the objects are kept from falling
    // asleep.
    e->object.setActivationState(DISABLE_DEACTIVATION);
    if (collider.isTrigger) e->object.setCollisionFlags(e->object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    collider.world_ = this;
    impl_->entries.push_back(std::move(e));
}

void PhysicsWorld::remove(Collider& collider) {
    auto& entries = impl_->entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e->collider == &collider; });
    if (it == entries.end()) return;
    Impl::Entry& e = **it;
    if (e.inWorld) impl_->world.removeCollisionObject(&e.object);
    // A collider that is gone leaves its contacts without an end: there is no one to tell.
    std::erase_if(impl_->touching, [&](const Impl::Pair& p) { return p.key.first == e.serial || p.key.second == e.serial; });
    collider.world_ = nullptr;
    entries.erase(it);
    // While a step is running, its loop still uses this world, so the removal is left to the end
    // of step.
    if (entries.empty() && !impl_->stepping) worlds().erase(&impl_->engine);  // deletes this
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->entries.size(); }

void PhysicsWorld::step() {
    impl_->stepping = true;
    impl_->sync();
    impl_->findContacts();
    // A contact may start, stop or remove colliders: each delivery checks both are alive.
    for (std::size_t i = 0; i < impl_->deliveries.size(); ++i) {
        const Impl::Delivery d = impl_->deliveries[i];
        if (d.trigger && d.other) deliverContact(*d.trigger, *d.other, d.phase);
    }
    impl_->deliveries.clear();
    impl_->stepping = false;
    if (impl_->entries.empty()) worlds().erase(&impl_->engine);  // deletes this; nothing follows
}

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, bool hitTriggers) {
    const float length = glm::length(direction);
    // The negated comparisons also refuse NaN. An infinite distance is refused because the ray
    // needs a finite end point.
    if (!(length > 1e-6f) || !(maxDistance >= 0) || !std::isfinite(length) || !std::isfinite(maxDistance)) {
        log::error("ray cast refused: it needs a direction that is not zero and a distance of at least 0");
        return std::nullopt;
    }
    impl_->sync();
    const glm::vec3 dir = direction / length;
    const glm::vec3 end = origin + dir * maxDistance;

    struct Nearest : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        bool triggers = false;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const Impl::Entry* e = Impl::entryOf(object);
            if (!e || (!triggers && e->collider->isTrigger)) return false;
            return ClosestRayResultCallback::needsCollision(proxy);
        }
    } nearest(toBt(origin), toBt(end));
    nearest.triggers = hitTriggers;
    impl_->world.rayTest(toBt(origin), toBt(end), nearest);
    if (!nearest.hasHit()) return std::nullopt;
    RayHit hit;
    // needsCollision lets through only objects that have an entry, so this lookup does not yield
    // null.
    hit.collider = Impl::entryOf(nearest.m_collisionObject)->collider;
    hit.point = toGlm(nearest.m_hitPointWorld);
    hit.normal = toGlm(nearest.m_hitNormalWorld);
    // The fraction runs from 0 to 1 along the ray: 0.25 of a 40 long ray is a distance of 10.
    hit.distance = nearest.m_closestHitFraction * maxDistance;
    return hit;
}

// Works out where the body would stand clear of solid volumes by moving only its collision volume;
// the object's transform is left alone and the caller gets the result. Triggers, terrain and
// colliders of the same body do not push. A collider without an entry or a shape gets its position
// back unchanged.
glm::vec3 PhysicsWorld::pushOut(Collider& body, glm::vec3 position, bool horizontalOnly) {
    Impl::Entry* self = impl_->entryOf(body);
    if (!self || !body.hasShape()) return position;

    struct Overlaps : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* self = nullptr;
        const GameObject* owner = nullptr;
        // The deepest push out of each other volume.
        std::map<const btCollisionObject*, glm::vec3> pushes;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            const bool selfIsA = w0->getCollisionObject() == self;
            const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
            const Impl::Entry* e = Impl::entryOf(other);
            if (!e || e->collider->isTrigger || e->key.kind == Collider::Shape::Terrain) return 0;
            if (sameBody(*owner, e->collider->gameObject())) return 0;
            // Bullet gives overlap as a negative distance, so a positive depth means the volumes
            // intersect.
            const float depth = -cp.getDistance();
            if (depth <= 0) return 0;
            // Bullet's normal points from B towards A, which is the way out when this body is A
            // and has to be flipped when it is B.
            const glm::vec3 normal = toGlm(cp.m_normalWorldOnB) * (selfIsA ? 1.0f : -1.0f);
            glm::vec3& push = pushes[other];
            // Keeps one push per volume: four corners each 0.1 deep in the same box should move
            // the body 0.1 and not 0.4.
            if (depth > glm::length(push)) push = normal * depth;
            return 0;
        }
    };

    impl_->sync();
    glm::vec3 at = position;
    // A push out of one volume can lead into another, so up to four rounds are made, ending early
    // once the remaining push is negligible.
    for (int round = 0; round < 4; ++round) {
        if (!impl_->place(*self, at)) return position;
        Overlaps overlaps;
        overlaps.self = &self->object;
        overlaps.owner = &body.gameObject();
        // This test asks the broadphase directly, so solid pairs are found here although the pair
        // filter leaves them out of a step.
        impl_->world.contactTest(&self->object, overlaps);
        glm::vec3 total(0);
        for (auto& [object, push] : overlaps.pushes) total += push;
        if (horizontalOnly) total.y = 0;
        if (glm::length(total) < 1e-5f) break;
        at += total;
    }
    // The rounds left the volume at a trial position; it goes back to where the object stands, and
    // its bounds with it.
    impl_->place(*self, body.transform().position());
    if (self->inWorld) impl_->world.updateSingleAabb(&self->object);
    return at;
}

// Reads the colliders' own grids and not Bullet's volumes, so no sync is needed. Where terrains
// overlap, the highest wins: 3 and 5 give 5. heightOut is left untouched when no terrain lies at
// the point.
bool PhysicsWorld::groundHeightAt(glm::vec3 world, float& heightOut) const {
    bool found = false;
    for (const auto& e : impl_->entries) {
        float h = 0;
        if (e->collider->shapeKind() != Collider::Shape::Terrain || !Impl::takesPart(*e->collider)) continue;
        if (!e->collider->terrainHeightAt(world, h)) continue;
        heightOut = found ? std::max(heightOut, h) : h;
        found = true;
    }
    return found;
}

}  // namespace platform
