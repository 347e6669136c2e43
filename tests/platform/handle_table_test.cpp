// The handle table both libraries hand their ids out of: one object one handle, a dead object's handle
// refused for good, and no generation that ever comes back.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "platform/handle_table.h"
#include "platform/runtime_error.h"

namespace {

using platform::HandleTable;
using Handle = HandleTable::Handle;

// Kind names by index: each refusal names its kind from this table, so kNode reads as node and
// kEntity as entity.
constexpr std::array<const char*, 2> kKinds = {"node", "entity"};
constexpr HandleTable::Kind kNode = 0, kEntity = 1;

// Answers the text of Require's refusal, or an empty string when Require accepts the handle.
std::string RefusalOf(const HandleTable& table, Handle handle, HandleTable::Kind kind) {
    try {
        table.Require(handle, kind);
    } catch (const platform::RuntimeError& refusal) {
        return refusal.what();
    }
    return "";
}

// Writes a handle the way the expected refusal texts below write it.
std::string Hex(Handle handle) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(handle));
    return text;
}

TEST(HandleTable, AnObjectKeepsItsHandleAndItsHandleLeadsBackToIt) {
    HandleTable table(kKinds);
    int first = 0, second = 0;
    const Handle node = table.Add(&first, kNode);
    EXPECT_NE(node, 0u);
    // Adding a pointer the table already holds answers its existing handle rather than a second
    // one.
    EXPECT_EQ(table.Add(&first, kNode), node);
    EXPECT_EQ(table.HandleOf(&first), node);
    EXPECT_EQ(table.Require(node, kNode), &first);
    const Handle entity = table.Add(&second, kEntity);
    EXPECT_NE(entity, node);
    EXPECT_EQ(table.RequireAny(entity, {kNode, kEntity}, "thing"), &second);
    // A null pointer is never entered: Add answers 0, which is no handle.
    EXPECT_EQ(table.Add(nullptr, kNode), 0u);
    EXPECT_EQ(table.HandleOf(nullptr), 0u);
}

// Slot 0 of kind 0 freed: its 0 must not pass for a live handle.
TEST(HandleTable, ZeroIsNoHandleEvenWhenTheFirstSlotIsFree) {
    HandleTable table(kKinds);
    int object = 0;
    table.Add(&object, kNode);
    table.Remove(&object);
    EXPECT_FALSE(table.IsLive(0));
    EXPECT_FALSE(table.Holds(0, kNode));
    // Zero gets a refusal of its own, not the destroyed-handle refusal that a freed slot's handles
    // get.
    EXPECT_EQ(RefusalOf(table, 0, kNode), "no node was given (the handle is 0)");
}

TEST(HandleTable, RefusalsSayWhatTheHandleIs) {
    HandleTable table(kKinds);
    int object = 0;
    const Handle entity = table.Add(&object, kEntity);
    struct Case {
        Handle handle;
        std::string expected;
    };
    // The address of kKinds serves only as a second object; removing it makes gone the handle of a
    // dead node.
    const Handle gone = table.Add(&kKinds, kNode);
    table.Remove(&kKinds);
    // The last case keeps entity's slot and kind but adds one to the generation counted from bit
    // 29; a generation not yet issued reads as never given out, not as destroyed.
    const Case cases[] = {
        {0, "no node was given (the handle is 0)"},
        {entity, "handle " + Hex(entity) + " is an entity, not a node"},
        {gone, "handle " + Hex(gone) + " is a destroyed node"},
        {1, "handle 0x1 is not a handle this library gave out"},
        {0xdeadbeef, "handle 0xdeadbeef is not a handle this library gave out"},
        {entity + (Handle{1} << 29), "handle " + Hex(entity + (Handle{1} << 29)) + " is not a handle this library gave out"},
    };
    for (const Case& c : cases) EXPECT_EQ(RefusalOf(table, c.handle, kNode), c.expected) << Hex(c.handle);
}

// The new object usually lands in the dead one's memory and slot: neither brings the old handle back.
TEST(HandleTable, AHandleOfADeadObjectStaysRefusedAfterItsSlotAndAddressAreReused) {
    HandleTable table(kKinds);
    int object = 0;
    std::set<Handle> seen;
    Handle previous = 0;
    for (int round = 0; round < 1000; ++round) {
        // One address is re-added each round under alternating kinds, so both the slot and the
        // address get reused.
        const Handle handle = table.Add(&object, round % 2 == 0 ? kNode : kEntity);
        EXPECT_TRUE(seen.insert(handle).second) << "round " << round;
        if (previous != 0) {
            // The previous round's handle is asked for under its own kind, the opposite of this
            // round's, so only its death can refuse it.
            EXPECT_NE(RefusalOf(table, previous, round % 2 == 0 ? kEntity : kNode).find("is a destroyed"),
                      std::string::npos);
        }
        table.Remove(&object);
        previous = handle;
    }
}

// Every generation of a slot is used once: at the last one the slot retires and the next object takes
// another slot. Every handle on the way stays below 2^53, exact in a double.
TEST(HandleTable, ASlotRetiresAtItsLastGenerationRatherThanComeRoundAgain) {
    HandleTable table(kKinds);
    int object = 0;
    Handle handle = 0;
    // Adding and removing the same object runs one slot through every generation up to
    // kLastGeneration.
    for (std::uint32_t generation = 1; generation <= HandleTable::kLastGeneration; ++generation) {
        handle = table.Add(&object, kEntity);
        table.Remove(&object);
    }
    // Below 2^53 every integer is exact in a double, so a host that holds handles as doubles reads
    // the last one back unchanged.
    EXPECT_LT(handle, Handle{1} << 53);
    EXPECT_EQ(static_cast<Handle>(static_cast<double>(handle)), handle);
    EXPECT_EQ(RefusalOf(table, handle, kEntity), "handle " + Hex(handle) + " is a destroyed entity");
    const Handle next = table.Add(&object, kEntity);
    // The low 24 bits hold the slot, bits 24 and up the kind, and bits 29 and up the generation,
    // as first below is built.
    EXPECT_NE(next & 0xffffff, handle & 0xffffff) << "a new slot";
    EXPECT_EQ(next >> 29, 1u) << "whose first generation it is";
    // Generation 1 of entity slot 0 is the first handle this loop gave out; the retired slot still
    // refuses it as destroyed.
    const Handle first = (Handle{1} << 29) | (Handle{kEntity} << 24);
    EXPECT_EQ(RefusalOf(table, first, kEntity), "handle " + Hex(first) + " is a destroyed entity");
}

TEST(HandleTable, ClearKillsEveryObjectAndLiveOfListsTheLivingByKind) {
    HandleTable table(kKinds);
    int a = 0, b = 0, c = 0;
    table.Add(&a, kNode);
    const Handle entity = table.Add(&b, kEntity);
    table.Add(&c, kNode);
    // LiveOf lists the living objects of one kind in the order they were added.
    EXPECT_EQ(table.LiveOf(kNode), (std::vector<void*>{&a, &c}));
    EXPECT_EQ(table.LiveOf(kEntity), (std::vector<void*>{&b}));
    table.Clear();
    EXPECT_TRUE(table.LiveOf(kNode).empty());
    EXPECT_EQ(RefusalOf(table, entity, kEntity), "handle " + Hex(entity) + " is a destroyed entity");
    // The same address added after Clear gets a new handle, not the one Clear killed.
    EXPECT_NE(table.Add(&b, kEntity), entity);
}

}  // namespace
