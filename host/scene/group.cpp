// Groups over the process-wide group list.
#include "host/scene/group.h"

#include <algorithm>

#include "host/binding/host_globals.h"
#include "host/scene/entity.h"

namespace host {

namespace {

// Only A-Z fold: names are compared as the rest of the host compares 8-bit text.
std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

Group& Group::Create(const std::string& name) {
    // Lives as long as the process, like the list that holds it.
    Group* group = new Group(name);
    binding::Globals().groups.push_back(group);
    return *group;
}

Group* Group::Find(const std::string& name) {
    std::string wanted = AsciiLower(name);
    for (Group* group : binding::Globals().groups)
        if (AsciiLower(group->name_) == wanted) return group;
    return nullptr;
}

void Group::Add(const std::shared_ptr<Node>& node) { members_.push_back(node); }

void Group::Remove(const std::shared_ptr<Node>& node) {
    auto found = std::find(members_.begin(), members_.end(), node);
    if (found != members_.end()) members_.erase(found);
}

std::int32_t Group::Count() const { return static_cast<std::int32_t>(members_.size()); }

std::shared_ptr<Node> Group::Get(std::int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return members_[static_cast<std::size_t>(index)];
}

template <class Action>
void Group::ForEachEntity(Action action) {
    for (const auto& member : members_)
        if (auto* entity = dynamic_cast<Entity*>(member.get())) action(*entity);
}

void Group::HideAll() {
    ForEachEntity([](Entity& entity) { entity.SetVisible(0); });
}

void Group::ShowAll() {
    ForEachEntity([](Entity& entity) { entity.SetVisible(1); });
}

void Group::FreeAll() {
    ForEachEntity([](Entity& entity) { entity.Free(); });
    members_.clear();
}

}  // namespace host
