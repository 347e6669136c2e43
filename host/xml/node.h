// The element node of an XML tree: name, text value, attributes and children, with the moves, copies and
// searches that host code performs on them.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace xml {

class xmlNode;
class xmlAttribute;
using NodePtr = std::shared_ptr<xmlNode>;
using AttributePtr = std::shared_ptr<xmlAttribute>;

// Where AddNode, MoveTo and CopyTo put a node: as the target's last child, or right after the target.
inline constexpr std::int32_t AS_CHILD = 1;
inline constexpr std::int32_t AS_SIBLING = 2;

// Keys of SortChildren; any other key leaves the order unchanged.
inline constexpr std::int32_t SORT_BY_NAME = 1;
inline constexpr std::int32_t SORT_BY_VALUE = 2;
inline constexpr std::int32_t SORT_BY_ATTRIBUTE_NAMES = 3;
inline constexpr std::int32_t SORT_BY_ATTRIBUTE_VALUES = 4;

// Nodes are shared: a parent owns its children, and host code may keep any node alive after it has been
// taken out of its tree (Free, RemoveChildren). Every operation that fails raises platform::RuntimeError
// with the library's fixed message text. Indices of children and siblings count from 1.
class xmlNode : public std::enable_shared_from_this<xmlNode> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    using ChildList = std::list<NodePtr>;
    using AttributeList = std::list<AttributePtr>;

    explicit xmlNode(Passkey) {}
    ~xmlNode();
    xmlNode(const xmlNode&) = delete;
    xmlNode& operator=(const xmlNode&) = delete;

    // A node outside any tree: no parent, level 0, value "".
    static NodePtr Create(std::string name);

    std::string name;
    std::string value;

    xmlNode* Parent() const { return parent_; }
    std::int32_t Level() const { return level_; }
    const ChildList& Children() const { return children_; }
    const AttributeList& Attributes() const { return attributes_; }

    // Structure.
    NodePtr AddNode(const std::string& childName, std::int32_t placement);
    void MoveTo(xmlNode& target, std::int32_t placement);
    NodePtr CopyTo(xmlNode& target, std::int32_t placement);
    NodePtr Copy(xmlNode* newParent = nullptr);
    void SwapWith(xmlNode& other);
    std::int32_t GetIndex() const;
    void SetIndex(std::int32_t index);
    bool IsRoot() const { return parent_ == nullptr; }
    void Free();
    void UpdateLevel();

    // Children.
    bool HasChildren() const { return !children_.empty(); }
    NodePtr FirstChild() const;
    NodePtr LastChild() const;
    NodePtr GetChild(std::int32_t index) const;
    std::int32_t ChildCount() const { return static_cast<std::int32_t>(children_.size()); }
    NodePtr FindChild(const std::string& childName, bool recursive = false, bool caseSensitive = true) const;
    void SortChildren(std::int32_t key, bool ascending = true);
    void MoveChildrenTo(xmlNode& target, std::int32_t placement);
    void CopyChildrenTo(xmlNode& target, std::int32_t placement);
    void RemoveChildren();

    // Siblings; the root counts as its own only sibling.
    NodePtr NextSibling() const;
    NodePtr PrevSibling() const;
    NodePtr FirstSibling();
    NodePtr LastSibling();
    NodePtr GetSibling(std::int32_t index);
    std::int32_t SiblingCount() const;
    NodePtr FindSibling(const std::string& siblingName, bool caseSensitive = true) const;

    // Attributes.
    bool HasAttribute(const std::string& attributeName, bool caseSensitive = true) const;
    bool HasAttributes() const { return !attributes_.empty(); }
    AttributePtr FirstAttribute() const;
    AttributePtr LastAttribute() const;
    // The first attribute of that name, appended with value "" when there is none.
    AttributePtr Attribute(const std::string& attributeName, bool caseSensitive = true);
    void RemoveEmptyAttributes();
    // Appends even when the name is taken, as the readers do for every attribute they meet.
    AttributePtr AppendAttribute(std::string attributeName, std::string attributeValue);

private:
    friend class xmlAttribute;

    void LinkAsLastChildOf(xmlNode& newParent, NodePtr self);
    void LinkAfter(xmlNode& sibling, NodePtr self);
    NodePtr Unlink();
    bool IsAncestorOf(const xmlNode& node) const;
    NodePtr DeepCopy() const;
    void DetachAttributes();

    xmlNode* parent_ = nullptr;
    std::int32_t level_ = 0;
    AttributeList attributes_;
    ChildList children_;
    ChildList::iterator link_{};  // this node's place in parent_->children_ while parent_ is set
};

}  // namespace xml
