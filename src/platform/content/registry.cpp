#include "platform/content/registry.h"

#include "platform/anim/animator.h"
#include "platform/anim/pose_rig.h"
#include "platform/anim/root_motion.h"
#include "platform/anim/screen_fade.h"
#include "platform/anim/state_pose.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/input/joystick.h"
#include "platform/effects/particle_burst.h"
#include "platform/media/animated_picture.h"
#include "platform/model/creature_model.h"
#include "platform/model/creature_portraits.h"
#include "platform/model/grass_field.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/terrain.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace platform {

const FieldInfo* TypeInfo::field(std::string_view wanted, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == wanted) {
                if (owner) *owner = t;
                return &f;
            }
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view wanted) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& op : t->operations)
            if (op.name == wanted) return &op;
    return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

Registry::Registry() {
    gameObject_ = &add("GameObject", typeid(GameObject));
    gameObject_->hostOf = [](Object& o) -> void* { return dynamic_cast<GameObject*>(&o); };
    TypeBuilder<GameObject>(*this, *gameObject_).op("setActive", &GameObject::setActive);

    // Every object's transform, reached through the object. Rotations are Euler degrees;
    // position, rotation and scale are relative to the parent, as scene files give them.
    TypeInfo& transform = add("Transform", typeid(Transform));
    transform.partOfObject = true;
    transform.hostOf = [](Object& o) -> void* {
        auto* object = dynamic_cast<GameObject*>(&o);
        return object ? &object->transform() : nullptr;
    };
    TypeBuilder<Transform>(*this, transform)
        .property("position", &Transform::localPosition, &Transform::setLocalPosition)
        .property("rotation", &Transform::localEulerAngles, &Transform::setLocalEulerAngles)
        .property("scale", &Transform::localScale, &Transform::setLocalScale)
        .property("worldPosition", &Transform::position, &Transform::setPosition)
        .property("worldRotation", &Transform::eulerAngles, &Transform::setEulerAngles);

    Collider::registerType(*this);
    StatePose::registerType(*this);
    NavMeshSurface::registerType(*this);
    NavMeshAgent::registerType(*this);
    CreatureModel::registerType(*this);
    installCreaturePortraits();
    GrassField::registerType(*this);
    ParticleBurst::registerType(*this);

    // Screen layout and widgets.
    component<ui::Canvas>("Canvas")
        .field("referenceResolution", &ui::Canvas::referenceResolution)
        .field("screenMatchMode", &ui::Canvas::screenMatchMode)
        .field("matchWidthOrHeight", &ui::Canvas::matchWidthOrHeight)
        .field("sortingOrder", &ui::Canvas::sortingOrder);
    component<ui::RectTransform>("RectTransform")
        .field("anchorMin", &ui::RectTransform::anchorMin)
        .field("anchorMax", &ui::RectTransform::anchorMax)
        .field("pivot", &ui::RectTransform::pivot)
        .field("anchoredPosition", &ui::RectTransform::anchoredPosition)
        .field("sizeDelta", &ui::RectTransform::sizeDelta);
    component<ui::Text>("Text")
        .field("text", &ui::Text::text_)
        .field("richText", &ui::Text::richText)
        .field("fontSize", &ui::Text::fontSize)
        .field("color", &ui::Text::color)
        .field("alignment", &ui::Text::alignment)
        .op("setText", &ui::Text::setText);
    component<ui::Image>("Image")
        .field("sprite", &ui::Image::sprite)
        .field("color", &ui::Image::color)
        .field("fillMethod", &ui::Image::fillMethod)
        .field("fillAmount", &ui::Image::fillAmount_)
        .op("setFillAmount", &ui::Image::setFillAmount);
    // Animations come from downloads at run time: the component has no field a scene sets.
    component<AnimatedPicture>("AnimatedPicture");
    component<ui::Slider>("Slider")
        .field("interactable", &ui::Slider::interactable)
        .field("minValue", &ui::Slider::minValue)
        .field("maxValue", &ui::Slider::maxValue)
        .field("value", &ui::Slider::value_)
        .field("onValueChanged", &ui::Slider::onValueChanged)
        .field("fillImage", &ui::Slider::fillImage)
        .op("setValue", &ui::Slider::setValue);
    component<ui::Toggle>("Toggle")
        .field("interactable", &ui::Toggle::interactable)
        .field("isOn", &ui::Toggle::isOn_)
        .field("onValueChanged", &ui::Toggle::onValueChanged)
        .op("setIsOn", &ui::Toggle::setIsOn);
    component<ui::Button>("Button")
        .field("interactable", &ui::Button::interactable)
        .field("onClick", &ui::Button::onClick)
        .op("click", &ui::Button::click);

    // Animation states and parameters.
    component<Animator>("Animator")
        .field("states", &Animator::states)
        .field("defaultState", &Animator::defaultState)
        .field("stateParameter", &Animator::stateParameter)
        .op("Play", +[](Animator& a, std::string state) { a.play(state); })
        .op("SetTrigger", +[](Animator& a, std::string name) { a.setTrigger(name); })
        .op("ResetTrigger", +[](Animator& a, std::string name) { a.resetTrigger(name); });
    component<PoseRig>("PoseRig")
        .field("motions", &PoseRig::motions)
        .field("motion", &PoseRig::motion)
        .field("strideLength", &PoseRig::strideLength)
        .field("runSpeed", &PoseRig::runSpeed)
        .field("trotSpeed", &PoseRig::trotSpeed)
        .field("playing", &PoseRig::playing_);
    component<ScreenFade>("ScreenFade")
        .field("fadeState", &ScreenFade::fadeState)
        .field("fadeIn", &ScreenFade::fadeIn)
        .field("fadeOut", &ScreenFade::fadeOut)
        .field("alpha", &ScreenFade::alpha_);
    RootMotion::registerType(*this);

    // Cameras.
    component<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth);

    // What the world looks like: shapes with materials, terrain, lines, the sun and the sky.
    component<Renderer>("Renderer")
        .field("color", &Renderer::color)
        .field("texture", &Renderer::texture)
        .field("textureTiling", &Renderer::textureTiling)
        .field("textureOffset", &Renderer::textureOffset)
        .field("unlit", &Renderer::unlit);
    component<MeshRenderer>("MeshRenderer")
        .base<Renderer>()
        .field("shape", &MeshRenderer::shape)
        .field("size", &MeshRenderer::size)
        .field("center", &MeshRenderer::center);
    component<Terrain>("Terrain")
        .base<Renderer>()
        .field("size", &Terrain::size)
        .field("resolution", &Terrain::resolution)
        .field("heights", &Terrain::heights)
        .field("hills", &Terrain::hills)
        .field("seed", &Terrain::seed);
    component<LineRenderer>("LineRenderer")
        .base<Renderer>()
        .field("width", &LineRenderer::width)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("flat", &LineRenderer::flat)
        .field("positions", &LineRenderer::positions)
        .op("SetPositionCount", &LineRenderer::setPositionCount);
    component<Light>("Light").field("color", &Light::color).field("intensity", &Light::intensity);
    component<RenderSettings>("RenderSettings")
        .field("skyColor", &RenderSettings::skyColor)
        .field("ambientColor", &RenderSettings::ambientColor)
        .field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogStart", &RenderSettings::fogStart)
        .field("fogEnd", &RenderSettings::fogEnd)
        .field("sunDisc", &RenderSettings::sunDisc);

    // The on-screen stick.
    component<Joystick>("Joystick").field("deadZone", &Joystick::deadZone).field("color", &Joystick::color);
}

TypeInfo& Registry::add(std::string name, std::type_index type) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo& ref = *info;
    byName_[name] = std::move(info);
    byType_[type] = &ref;
    return ref;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::typeOf(const Component& component) const {
    return component.typeInfo() ? component.typeInfo() : find(typeid(component));
}

std::vector<const TypeInfo*> Registry::types() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : byName_) all.push_back(info.get());
    return all;
}

std::unique_ptr<Component> Registry::create(std::string_view typeName) const {
    const TypeInfo* info = find(typeName);
    if (!info || !info->isComponent()) return nullptr;
    auto c = info->create();
    c->typeInfo_ = info;
    return c;
}

Component* Registry::componentOn(GameObject& object, std::string_view typeName) const {
    const TypeInfo* info = find(typeName);
    if (!info || !info->hostOf) return nullptr;
    for (const auto& c : object.components())
        if (c->isAlive() && info->hostOf(*c)) return c.get();
    return nullptr;
}

void Registry::readField(Object& host, const FieldInfo& field, const TypeInfo& owner, const nlohmann::json& value,
                         ResolveContext& context) const {
    void* target = owner.hostOf ? owner.hostOf(host) : nullptr;
    if (!target) context.fail("the " + std::string(owner.partOfObject ? "object" : "component") + " is not a " + owner.name);
    field.read(target, value, context);
}

nlohmann::json Registry::writeField(Object& host, const FieldInfo& field, const TypeInfo& owner) const {
    void* target = owner.hostOf ? owner.hostOf(host) : nullptr;
    return target ? field.write(target, *this) : nlohmann::json();
}

Arg Registry::readArg(const OperationInfo& op, const nlohmann::json& value, ResolveContext& context) const {
    switch (op.arg) {
    case ArgType::None:
        if (!value.is_null()) context.fail(op.name + " takes no argument, found " + describeJson(value));
        return {};
    case ArgType::Bool: {
        bool b = false;
        Codec<bool>::read(value, b, context);
        return b;
    }
    case ArgType::Int: {
        int i = 0;
        Codec<int>::read(value, i, context);
        return i;
    }
    case ArgType::Float: {
        float f = 0;
        Codec<float>::read(value, f, context);
        return f;
    }
    case ArgType::String: {
        std::string s;
        Codec<std::string>::read(value, s, context);
        return s;
    }
    case ArgType::Object: return Ref<GameObject>(context.object(value));
    case ArgType::Component: return Ref<Component>(context.component(value, op.componentOf, "wanted"));
    }
    return {};
}

}  // namespace platform
