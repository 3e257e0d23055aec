/*
 * Builds trees of game objects from JSON descriptions in separate passes. The constructor checks
 * the descriptions and flattens them into plan_; createSome works through that plan, making
 * objects with their components and queuing the field values; setFields then fills the fields in.
 * The calls must come in that order, with createSome repeated until it returns true, and takeRoots
 * last. plan_ and fileOrder_ share their indices, and both the plan and the queued fields point
 * into the JSON, which must stay unchanged until the fields are set.
 */
#include "platform/content/object_builder.h"

#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/find_component.h"

namespace platform {
namespace {

// The key is added to the path first, so the error points at the key itself and not at the object
// around it.
void checkKeys(const nlohmann::json& j, std::initializer_list<std::string_view> allowed, ResolveContext& ctx) {
    if (auto key = unknownKey(j, allowed)) {
        auto scope = ctx.at(*key);
        ctx.fail("unknown key '" + *key + "'");
    }
}

}  // namespace

// The plan holds pointers into objects_, so it is made from the member and not from the moved-from
// parameter.
ObjectBuilder::ObjectBuilder(Engine& engine, Content& content, std::string file, nlohmann::json objects,
                             std::string jsonPath)
    : engine_(engine),
      content_(content),
      file_(std::move(file)),
      objects_(std::move(objects)),
      context_(engine.registry(), &content, file_) {
    if (!objects_.is_array()) {
        auto scope = context_.at(jsonPath);
        context_.fail("expected a list of objects");
    }
    planAll(objects_, jsonPath);
}

ObjectBuilder::ObjectBuilder(Engine& engine, Content& content, std::string file, const nlohmann::json& root,
                             std::string jsonPath, OneRoot)
    : engine_(engine), content_(content), file_(std::move(file)), context_(engine.registry(), &content, file_) {
    // Seeds the plan with the single root. The null JSON passed next is no array and adds no
    // roots, so planAll works from this entry alone.
    plan_.push_back({&root, std::move(jsonPath), -1});
    planAll(nlohmann::json(), "");
}

ObjectBuilder::~ObjectBuilder() = default;

// Every description in file order (each parent before its children), without recursing:
// how deep the tree goes is up to the file.
void ObjectBuilder::planAll(const nlohmann::json& roots, const std::string& jsonPath) {
    // These lookups run later, when a field is read, so they see whatever objects exist by then.
    // They capture this and must not be called after the builder is gone.
    context_.findObject = [this](std::string_view path) { return find(path); };
    context_.findComponentOfType = [this](std::string_view type) -> Component* {
        for (GameObject* o : fileOrder_)
            if (Component* c = engine_.registry().componentOn(*o, type)) return c;
        if (Component* c = findFirstOfType(engine_, type)) return c;
        return checking_ ? standIn(type) : nullptr;
    };
    // pending is a stack, so entries go in last to first and come out in file order. For roots A
    // and D, where A has children B and C, the plan becomes A, B, C, D with parents -1, 0, 0, -1.
    std::vector<Planned> pending(plan_.rbegin(), plan_.rend());
    plan_.clear();
    for (std::size_t i = roots.is_array() ? roots.size() : 0; i-- > 0;)
        pending.push_back({&roots[i], jsonPath + "/" + std::to_string(i), -1});
    while (!pending.empty()) {
        // Moved out before the pop, because pushing the children below may reallocate pending.
        Planned next = std::move(pending.back());
        pending.pop_back();
        checkDescription(*next.description, next.jsonPath);
        const int self = static_cast<int>(plan_.size());
        plan_.push_back(next);
        if (!next.description->contains("children")) continue;
        const auto& children = (*next.description)["children"];
        for (std::size_t i = children.size(); i-- > 0;)
            pending.push_back({&children[i], next.jsonPath + "/children/" + std::to_string(i), self});
    }
}

// Runs before planAll looks at the children, which lets that loop index them as an array.
// createSome likewise reads the name without checking it again.
void ObjectBuilder::checkDescription(const nlohmann::json& description, const std::string& jsonPath) {
    auto scope = context_.at(jsonPath);
    if (!description.is_object()) context_.fail("expected an object description");
    checkKeys(description, {"name", "tag", "active", "transform", "components", "children"}, context_);
    if (!description.contains("name") || !description["name"].is_string())
        context_.fail("every object needs a \"name\"");
    const std::string& name = description["name"].get_ref<const std::string&>();
    // A slash in a name would make it unreachable, since find() splits paths there.
    if (name.empty() || name.find_first_of("/:") != std::string::npos)
        context_.fail("an object's name must be non-empty, without '/' or ':'");
    if (description.contains("children") && !description["children"].is_array()) {
        auto inner = context_.at("children");
        context_.fail("expected a list of objects");
    }
}

void ObjectBuilder::check() {
    checking_ = true;
    createSome(total());
    setFields();
}

// Returns null when the registry cannot create the type. The holder object is kept in standIns_
// because fields set during the check may refer to its component.
Component* ObjectBuilder::standIn(std::string_view typeName) {
    auto component = engine_.registry().create(typeName);
    if (!component) return nullptr;
    auto holder = std::make_unique<GameObject>(engine_, std::string(typeName));
    Component& added = holder->addComponent(std::move(component));
    standIns_.push_back(std::move(holder));
    return &added;
}

// created_ is kept between calls, so each call resumes where the last one stopped. With 10 objects
// and a budget of 4, the calls reach 4, 8 and 10, and only the third returns true. An object that
// fails is not counted and is freed as the exception leaves.
bool ObjectBuilder::createSome(std::size_t budget) {
    const Registry& registry = engine_.registry();
    for (; created_ < plan_.size() && budget > 0; ++created_, --budget) {
        const Planned& p = plan_[created_];
        const nlohmann::json& d = *p.description;
        auto scope = context_.at(p.jsonPath);

        auto object = std::make_unique<GameObject>(engine_, d["name"].get<std::string>());
        if (d.contains("tag")) {
            auto s = context_.at("tag");
            std::string tag;
            Codec<std::string>::read(d["tag"], tag, context_);
            object->setTag(tag);
        }
        if (d.contains("active")) {
            auto s = context_.at("active");
            bool active = true;
            Codec<bool>::read(d["active"], active, context_);
            object->setActive(active);
        }
        if (d.contains("transform")) {
            auto s = context_.at("transform");
            const auto& t = d["transform"];
            if (!t.is_object()) context_.fail("expected {\"position\", \"rotation\", \"scale\"}");
            checkKeys(t, {"position", "rotation", "scale"}, context_);
            Transform& transform = object->transform();
            Vec3 v;
            if (t.contains("position")) {
                auto k = context_.at("position");
                Codec<Vec3>::read(t["position"], v, context_);
                transform.setLocalPosition(v);
            }
            if (t.contains("rotation")) {
                auto k = context_.at("rotation");
                Codec<Vec3>::read(t["rotation"], v, context_);
                transform.setLocalEulerAngles(v);
            }
            if (t.contains("scale")) {
                auto k = context_.at("scale");
                Codec<Vec3>::read(t["scale"], v, context_);
                transform.setLocalScale(v);
            }
        }
        if (d.contains("components")) {
            auto s = context_.at("components");
            const auto& list = d["components"];
            if (!list.is_array()) context_.fail("expected a list of components");
            for (std::size_t i = 0; i < list.size(); ++i) {
                auto ci = context_.at(i);
                const auto& c = list[i];
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    context_.fail("expected {\"type\": \"Name\", \"fields\": {...}}");
                checkKeys(c, {"type", "enabled", "fields"}, context_);
                const std::string type = c["type"].get<std::string>();
                auto component = registry.create(type);
                if (!component) {
                    auto k = context_.at("type");
                    // Transform, for one, is registered but belongs to every object and cannot be
                    // created as a component, so it gets a clearer message than a misspelt name.
                    if (const TypeInfo* info = registry.find(type); info && info->partOfObject)
                        context_.fail("'" + type + "' is not a component type");
                    context_.fail("unknown component type '" + type + "'");
                }
                if (c.contains("enabled")) {
                    auto k = context_.at("enabled");
                    bool enabled = true;
                    Codec<bool>::read(c["enabled"], enabled, context_);
                    component->setEnabled(enabled);
                }
                Component& added = object->addComponent(std::move(component));
                // Only queued here: a field may refer to an object further down the file that does
                // not exist yet.
                if (c.contains("fields"))
                    fields_.push_back({&added, &c["fields"], p.jsonPath + "/components/" + std::to_string(i) + "/fields"});
            }
        }

        GameObject* raw = object.get();
        if (p.parent < 0) {
            roots_.push_back(std::move(object));
        } else {
            // The plan lists a parent before its children, so the parent has already been made and
            // stands in fileOrder_ at its plan index.
            GameObject* parent = fileOrder_[p.parent];
            raw->parent_ = parent;
            parent->children_.push_back(std::move(object));
        }
        fileOrder_.push_back(raw);
    }
    return created_ == plan_.size();
}

// Needs every object to exist, so it belongs after createSome has returned true. The first bad
// field throws, leaving earlier ones already set.
void ObjectBuilder::setFields() {
    const Registry& registry = engine_.registry();
    for (const auto& pending : fields_) {
        auto scope = context_.at(pending.jsonPath);
        if (!pending.fields->is_object()) context_.fail("expected the fields as an object");
        // Not null here, because Registry::create recorded the type on each component queued.
        const TypeInfo* type = registry.typeOf(*pending.component);
        for (auto it = pending.fields->begin(); it != pending.fields->end(); ++it) {
            auto k = context_.at(it.key());
            const TypeInfo* owner = nullptr;
            // The field may come from a base type; owner receives the type that declares it, which
            // readField needs to reach the right part of the component.
            const FieldInfo* field = type->field(it.key(), &owner);
            if (!field) context_.fail(type->name + " has no field '" + it.key() + "'");
            registry.readField(*pending.component, *field, *owner, it.value(), context_);
        }
    }
}

// For "Ship/Deck/Gun" the root is "Ship" and its transform is asked for "Deck/Gun". Where roots
// share a name, a bare name gives the first, while a longer path goes on to the next root if the
// first lacks it. Once takeRoots has run, nothing is found.
GameObject* ObjectBuilder::find(std::string_view path) const {
    auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace platform
