/*
 * Turns JSON descriptions into field values on live objects, guided by the registered type
 * information. Apply walks the keys and sends each value through ApplyField and ParseValue, which
 * write into the object at once, except for object paths: these are queued, because their targets
 * may not be built yet. ResolveDeferred must therefore run after the last Apply; it fills the
 * queued slots and then runs the content rules. A mistake is reported and parsing goes on, so one
 * load can show many of them, and the failed flag tells the caller at the end.
 */
#include "engine/content/internal/FieldParser.h"

#include <cstdio>

#include "engine/content/Content.h"
#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PersistentCalls.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"

namespace engine {

using nlohmann::json;

namespace {

// Quotes a value in a message. Text longer than 60 bytes is cut to 57 plus three dots, so a large
// array cannot flood the error list.
std::string Shown(const json& j) {
    std::string s = j.dump();
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

}  // namespace

// Files the message under the current source, which is why the source has to be set before parsing
// or checking starts. The failed flag is never cleared here: one error fails everything this
// parser builds.
void FieldParser::Error(const std::string& where, const std::string& reason) {
    errors_.Add(source(), where, reason);
    failed_ = true;
}

// Fields that the description leaves out keep the values the object already has. With
// checkRequired set, the object is also queued for RunChecks and its required fields must be
// present.
void FieldParser::Apply(Object& obj, const TypeInfo& type, const json& desc, const std::vector<std::string>& skip,
                        const std::string& where, GameObject* relativeRoot, bool checkRequired) {
    if (!desc.is_object()) {
        Error(where, "expected an object of fields");
        return;
    }
    // The source is stored with the entry because it will have changed by the time the checks run,
    // and the handle is stored so that an object destroyed in between can be recognised.
    if (checkRequired) checked_.push_back(Checked{&obj, obj.handle(), &type, where, source()});
    for (auto it = desc.begin(); it != desc.end(); ++it) {
        if (std::find(skip.begin(), skip.end(), it.key()) != skip.end()) continue;
        ApplyField(obj, type, it.key(), *it, where, relativeRoot, checkRequired);
    }
    if (!checkRequired) return;
    // Presence is judged by the description, not by the object's value, so a required field that
    // is there but malformed gets only its own error and is not called missing as well.
    for (const FieldInfo* f : type.AllFields())
        if (f->need == Need::Required && !Holds(desc, f->name))
            Error(where + "." + f->name, f->value.kind == FieldKind::Ref ? "missing required reference" : "missing required field");
}

// Follows a dotted name one level at a time: "a.b.c" looks for "b.c" inside the object "a", then
// for "c" inside "b". A level that is absent or not an object counts as not set.
bool FieldParser::Holds(const json& desc, std::string_view name) {
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return desc.contains(name);
    const auto inner = desc.find(name.substr(0, dot));
    return inner != desc.end() && inner->is_object() && Holds(*inner, name.substr(dot + 1));
}

// Finds the registered field for a key and parses its value, element by element for a list. Every
// message carries the full place, such as "/Root/Type.key[2]".
void FieldParser::ApplyField(Object& obj, const TypeInfo& type, const std::string& key, const json& value,
                             const std::string& where, GameObject* relativeRoot, bool checkRequired) {
    const FieldInfo* f = type.FindField(key);
    const std::string fieldWhere = where + "." + key;
    if (!f && value.is_object() && HasMembersOf(type, key)) {
        // A struct the type holds: its members are the fields "key.member".
        for (auto it = value.begin(); it != value.end(); ++it)
            ApplyField(obj, type, key + "." + it.key(), *it, where, relativeRoot, checkRequired);
        return;
    }
    // A misspelt key is an error and not ignored, since otherwise the field would silently keep
    // its default.
    if (!f) return Error(fieldWhere, "unknown field");
    void* field = f->address(obj);
    if (f->isArray) {
        if (!value.is_array()) return Error(fieldWhere, "expected an array, got " + Shown(value));
        // The list gets its final size before any element is parsed, because a deferred reference
        // keeps a pointer to its element and a later resize could move it. A refused element still
        // occupies its index, so the others stay in place.
        f->arrayResize(field, value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            const std::string elementWhere = fieldWhere + "[" + std::to_string(i) + "]";
            // Code walks these lists without testing each entry, so a gap is refused here.
            if (f->value.kind == FieldKind::Ref && value[i].is_null()) {
                Error(elementWhere, "missing reference in a list");
                continue;
            }
            ParseValue(f->value, f->arrayElement(field, i), value[i], elementWhere, relativeRoot, obj);
        }
        return;
    }
    // ParseRef accepts null as a way to clear a reference, so a required one has to be stopped
    // before it gets there.
    if (checkRequired && f->need == Need::Required && value.is_null())
        return Error(fieldWhere, "missing required reference");
    ParseValue(f->value, field, value, fieldWhere, relativeRoot, obj);
}

// The dot is part of the prefix, so "pos" matches "pos.x" but not "position.x".
bool FieldParser::HasMembersOf(const TypeInfo& type, const std::string& key) {
    const std::string prefix = key + ".";
    for (const FieldInfo* f : type.AllFields())
        if (f->name.starts_with(prefix)) return true;
    return false;
}

// Writes one value into `slot`, which must point at the C++ type that belongs to v.kind: the casts
// are not checked. A value of the wrong JSON type is reported, not converted.
void FieldParser::ParseValue(const ValueType& v, void* slot, const json& j, const std::string& where,
                             GameObject* relativeRoot, Object& owner) {
    auto wrong = [&](const char* expected) { Error(where, std::string("expected ") + expected + ", got " + Shown(j)); };
    switch (v.kind) {
        case FieldKind::Bool:
            if (!j.is_boolean()) return wrong("true or false");
            *static_cast<bool*>(slot) = j.get<bool>();
            return;
        case FieldKind::Int:
            if (!IntOf(j, *static_cast<int*>(slot))) return wrong("an integer");
            return;
        case FieldKind::Float:
            if (!FloatOf(j, *static_cast<float*>(slot))) return wrong("a number within the float range");
            return;
        case FieldKind::String:
            if (!j.is_string()) return wrong("a string");
            *static_cast<std::string*>(slot) = j.get<std::string>();
            return;
        case FieldKind::Vec2:
            if (!ParseVec(j, &(*static_cast<glm::vec2*>(slot))[0], 2)) return wrong("[x, y]");
            return;
        case FieldKind::Vec3:
            if (!ParseVec(j, &(*static_cast<glm::vec3*>(slot))[0], 3)) return wrong("[x, y, z]");
            return;
        case FieldKind::Vec4:
            if (!ParseVec(j, &(*static_cast<glm::vec4*>(slot))[0], 4)) return wrong("[r, g, b, a] or \"#RRGGBB\"");
            return;
        case FieldKind::Quat: {
            float e[3];
            if (!ParseVec(j, e, 3)) return wrong("Euler angles [x, y, z]");
            *static_cast<glm::quat*>(slot) = Quat::Euler(e[0], e[1], e[2]);
            return;
        }
        case FieldKind::LayerMask: {
            auto& mask = *static_cast<LayerMask*>(slot);
            // An integer is the mask itself, one bit per layer: 5 selects layers 0 and 2.
            if (j.is_number_integer()) {
                mask.value = j.get<uint32_t>();
                return;
            }
            if (j.is_string() && (j == "Everything" || j == "Nothing")) {
                mask.value = j == "Everything" ? 0xFFFFFFFFu : 0u;
                return;
            }
            // {"everythingBut": [...]}: layers added later are still in the mask.
            const bool allBut = j.is_object() && j.size() == 1 && j.contains("everythingBut");
            const json& names = allBut ? j["everythingBut"] : j;
            if (!names.is_array()) return wrong("a list of layer names, or {\"everythingBut\": [names]}");
            mask.value = 0;
            for (const auto& name : names) {
                int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
                // An unknown name is reported and skipped, so the remaining names are still
                // checked in the same load.
                if (layer < 0) {
                    Error(where, "unknown layer " + Shown(name));
                    continue;
                }
                mask.value |= 1u << layer;
            }
            // The names were gathered as the layers to leave out, so the bits are flipped last:
            // with layers 0 and 2 named, 5 becomes 0xFFFFFFFA.
            if (allBut) mask.value = ~mask.value;
            return;
        }
        case FieldKind::Enum: {
            const EnumInfo* info = TypeRegistry::Get().FindEnum(v.enumType);
            // Code indexes tables with enum values, so a number must be one that has a name.
            int number = 0;
            // Stays null until a registered value matches, which sends the code on to the message
            // listing the valid names.
            const int* value = nullptr;
            if (j.is_number_integer()) {
                if (!IntOf(j, number)) return wrong("an enum name or number");
                // Without a registered name table there is nothing to compare with, so any integer
                // that fits is accepted. A string needs the table and is refused without it.
                if (!info) return v.setEnum(slot, number);
                for (const auto& named : info->values)
                    if (named.second == number) value = &named.second;
            } else if (j.is_string() && info) {
                value = info->Find(j.get<std::string>());
            } else {
                return wrong("an enum name or number");
            }
            if (value) return v.setEnum(slot, *value);
            std::string names;
            for (const auto& [n, x] : info->values) names += (names.empty() ? "" : ", ") + n;
            return Error(where, "unknown value " + Shown(j) + " (one of: " + names + ")");
        }
        case FieldKind::Ref: return ParseRef(v, slot, j, where, relativeRoot, owner);
        case FieldKind::Calls: return ParseCalls(slot, j, where, relativeRoot, owner);
    }
}

// Stores `target` in a reference slot if its type fits. For a component field the target is a game
// object, and the first of its components that assignRef accepts is used, so with two of the same
// type the earlier one wins. `label` is how the message names the target.
bool FieldParser::AssignTarget(const ValueType& v, void* slot, Object* target, const std::string& where,
                               const std::string& label) {
    if (v.refCategory == RefCategory::Component) {
        auto* go = dynamic_cast<GameObject*>(target);
        if (go) {
            // assignRef does the type test itself: true means the slot was written, false means
            // try the next component.
            for (const auto& c : go->components())
                if (v.assignRef(slot, c.get())) return true;
        }
        const TypeInfo* t = TypeRegistry::Get().Find(v.refType);
        Error(where, "no " + (t ? t->name() : std::string("component of the field's type")) + " on " + label);
        return false;
    }
    if (!v.assignRef(slot, target)) {
        const TypeInfo* t = TypeRegistry::Get().Find(v.refType);
        Error(where, label + " is not a " + (t ? t->name() : std::string("value of the field's type")));
        return false;
    }
    return true;
}

// Handles the forms a reference can take: null clears it, an asset field takes a file name,
// {"prefab": file} takes a template, and any other string is an object path. Assets and templates
// are loaded and assigned at once; only paths wait for ResolveDeferred.
void FieldParser::ParseRef(const ValueType& v, void* slot, const json& j, const std::string& where,
                           GameObject* relativeRoot, Object& owner) {
    if (j.is_null()) {
        v.assignRef(slot, nullptr);
        return;
    }
    if (v.refCategory == RefCategory::Asset) {
        if (!j.is_string()) return Error(where, "expected an asset file, got " + Shown(j));
        // The loader adds its own errors to the same list; the message below adds which field
        // asked for the asset.
        Object* asset = content_.LoadAsset(j.get<std::string>(), errors_);
        if (!asset) {
            failed_ = true;
            return Error(where, "cannot load asset \"" + j.get<std::string>() + "\"");
        }
        AssignTarget(v, slot, asset, where, "\"" + j.get<std::string>() + "\"");
        return;
    }
    // The object must hold this one key and nothing else, so a description with extra keys is
    // reported instead of having them ignored.
    if (j.is_object() && j.contains("prefab") && j.size() == 1 && j["prefab"].is_string()) {
        const std::string file = j["prefab"].get<std::string>();
        GameObject* t = content_.LoadTemplate(file, errors_);
        if (!t) {
            failed_ = true;
            return Error(where, "cannot load template \"" + file + "\"");
        }
        AssignTarget(v, slot, t, where, "template \"" + file + "\"");
        return;
    }
    if (!j.is_string()) return Error(where, "expected an object path or {\"prefab\": file}, got " + Shown(j));
    if (!scenePaths_) return Error(where, "an asset file cannot name scene objects");
    if (j.get<std::string>().empty()) return Error(where, "empty object path");
    // `slot` is a raw pointer into the owner, so the owner's lists must not be resized between
    // here and ResolveDeferred.
    deferred_.push_back(Deferred{&owner, owner.handle(), &v, slot, j.get<std::string>(), relativeRoot, where, source()});
}

// Reads a list of bound calls, each naming a target path, a method and optionally a component type
// and an argument. Type, method and argument are settled here; the target is queued, as for
// references.
void FieldParser::ParseCalls(void* slot, const json& j, const std::string& where, GameObject* relativeRoot,
                             Object& owner) {
    auto& calls = *static_cast<PersistentCalls*>(slot);
    // The file's list replaces whatever the object held; nothing is appended to earlier calls.
    calls.calls().clear();
    if (!j.is_array()) return Error(where, "expected a list of calls");
    calls.calls().reserve(j.size());  // deferred targets point into this list
    for (size_t i = 0; i < j.size(); ++i) {
        const json& c = j[i];
        const std::string cw = where + "[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("target") || !c.contains("method") || !c["target"].is_string() ||
            !c["method"].is_string()) {
            Error(cw, "a call needs \"target\" and \"method\"");
            continue;
        }
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "argument")
                Error(cw + "." + it.key(), "unknown key");
        if (c.contains("component") && !c["component"].is_string()) {
            Error(cw + ".component", "expected a component type name");
            continue;
        }
        // Without "component" the method is looked up on the game object itself, and
        // ResolveDeferred then needs no component on the target.
        const std::string typeName = c.value("component", std::string("GameObject"));
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        if (!type) {
            Error(cw, "unknown component type \"" + typeName + "\"");
            continue;
        }
        const MethodInfo* m = type->FindMethod(c["method"].get<std::string>());
        if (!m) {
            Error(cw, typeName + " has no bindable method \"" + c["method"].get<std::string>() + "\"");
            continue;
        }
        PersistentCall call;
        call.componentType = type;
        call.method = m;
        if (c.contains("argument")) {
            const json& a = c["argument"];
            call.hasArgument = true;
            bool ok = true;
            // The method decides which argument type is valid, so a number for a string method is
            // an error. A method whose kind is not listed here takes no argument from the file.
            switch (m->arg) {
                case ArgKind::Bool: ok = a.is_boolean(); if (ok) call.argument = a.get<bool>(); break;
                case ArgKind::Int: {
                    int n = 0;
                    ok = IntOf(a, n);
                    if (ok) call.argument = n;
                    break;
                }
                case ArgKind::Float: ok = a.is_number(); if (ok) call.argument = a.get<float>(); break;
                case ArgKind::String: ok = a.is_string(); if (ok) call.argument = a.get<std::string>(); break;
                case ArgKind::Vec2: {
                    glm::vec2 v2;
                    ok = ParseVec(a, &v2[0], 2);
                    if (ok) call.argument = v2;
                    break;
                }
                default: ok = false; break;
            }
            if (!ok) Error(cw + ".argument", std::string("expected ") + std::string(ArgKindName(m->arg)) + ", got " + Shown(a));
        }
        // The call must be in the list before it is queued, since the queue entry points at the
        // stored element and not at this local.
        calls.Add(std::move(call));
        const std::string target = c["target"].get<std::string>();
        if (!scenePaths_ || target.empty()) {
            Error(cw, scenePaths_ ? "empty target path" : "an asset file cannot name scene objects");
            continue;
        }
        // The null value type marks the slot as a call rather than a reference; ResolveDeferred
        // branches on it.
        deferred_.push_back(
            Deferred{&owner, owner.handle(), nullptr, &calls.calls().back(), target, relativeRoot, cw, source()});
    }
}

// Looks up every queued path, now that all objects exist, and writes the targets. The rules run
// last, so that they see the references already filled in.
void FieldParser::ResolveDeferred(Scene& scene) {
    const std::string building = source_;
    for (const Deferred& d : deferred_) {
        // The slot lies inside the owner, so writing for a destroyed owner would touch freed
        // memory.
        if (!Object::IsAlive(d.ownerHandle)) continue;
        source_ = d.source;
        // Taking the first character needs no length test: ParseRef and ParseCalls refuse empty
        // paths before queueing.
        if (linkAbsolute_ && d.path.front() == '/') {
            KeepLink(d);
            continue;
        }
        Ref<GameObject> target;
        // "/A/B" is searched from the scene root, and so is "A/B" when there is no relative root.
        // With one, "." is that object itself and "A/B" is looked up below it.
        if (d.path.front() == '/') {
            target = scene.FindPath(d.path);
        } else if (!d.relativeRoot) {
            target = scene.FindPath("/" + d.path);
        } else if (d.path == ".") {
            target = Ref<GameObject>(d.relativeRoot);
        } else if (Transform* t = d.relativeRoot->transform().Find(d.path)) {
            target = Ref<GameObject>(&t->gameObject());
        }
        if (!target) {
            Error(d.where, "no object at \"" + d.path + "\"");
            continue;
        }
        if (!d.value) {
            auto* call = static_cast<PersistentCall*>(d.slot);
            call->target = target;
            if (call->componentType->name() != "GameObject" && !target->FindComponent(*call->componentType))
                Error(d.where, "no " + call->componentType->name() + " on \"" + d.path + "\"");
            continue;
        }
        // The path names a game object; for a component field AssignTarget picks the component on
        // it.
        AssignTarget(*d.value, d.slot, target.tryGet(), d.where, "\"" + d.path + "\"");
    }
    deferred_.clear();
    source_ = building;
    RunChecks();
}

// Keeps an absolute path from a template as a link instead of resolving it. The owner must be a
// component and Locate must be able to place the slot within it; otherwise the path is an error.
void FieldParser::KeepLink(const Deferred& d) {
    if (!SceneLinks::WellFormed(d.path))
        return Error(d.where, "malformed object path \"" + d.path + "\" (a scene object is \"/Root/Child\")");
    SceneLink link;
    const auto* owner = dynamic_cast<const Component*>(d.owner);
    if (!owner || !SceneLinks::Locate(*owner, d.slot, link))
        return Error(d.where, "only a component's references can name scene objects");
    link.path = d.path;
    link.source = d.source;
    links_.push_back(std::move(link));
}

// Runs each recorded object's type rules and reports every reason under the place and source noted
// in Apply. The list is emptied afterwards, so a second call does not repeat the messages.
void FieldParser::RunChecks() {
    const std::string building = source_;
    for (const Checked& c : checked_) {
        if (!Object::IsAlive(c.handle)) continue;
        source_ = c.source;
        for (const auto& reason : c.type->RunChecks(*c.obj)) Error(c.where, reason);
    }
    source_ = building;
    checked_.clear();
}

}  // namespace engine
