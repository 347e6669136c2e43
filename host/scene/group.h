// Named groups of scene objects, found by name in any letter case.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/node.h"

namespace host {

class Group {
public:
    // A new, empty group; groups live in the process's group list until the process ends.
    static Group& Create(const std::string& name);
    // The first group whose name equals `name` with A-Z taken as a-z, or nullptr.
    static Group* Find(const std::string& name);

    // Appends `node`, even when it is a member already.
    void Add(const std::shared_ptr<Node>& node);
    // Removes the first occurrence of `node`.
    void Remove(const std::shared_ptr<Node>& node);
    std::int32_t Count() const;
    // The member at `index` (0 = first added), or nullptr outside the members.
    std::shared_ptr<Node> Get(std::int32_t index) const;
    // Hide, show or free the members that are entities; plain nodes are left alone. FreeAll then
    // empties the group.
    void HideAll();
    void ShowAll();
    void FreeAll();

    const std::string& Name() const { return name_; }

private:
    explicit Group(std::string name) : name_(std::move(name)) {}
    template <class Action>
    void ForEachEntity(Action action);

    std::string name_;
    std::vector<std::shared_ptr<Node>> members_;
};

}  // namespace host
