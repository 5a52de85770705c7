// The registry of listed components: the two orders, leaving on destruction, walks that
// meet removals and additions, sweeping and sorting.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"

namespace courier::test {
namespace {

using engine::ComponentRegistry;
using engine::ListOrder;
using engine::RegistrySlot;

// The slot is the item's own record of its place in a registry; it is handed over with the pointer
// on adding and is enough by itself for removing.
struct Item {
    int id;
    RegistrySlot slot;
};

// Dereferences each entry, so every listed item must still be alive.
std::vector<int> Ids(const ComponentRegistry<Item>& r) {
    std::vector<int> ids;
    for (const Item* i : r.items()) ids.push_back(i->id);
    return ids;
}

TEST(ComponentRegistryTest, KeptListsKeepTheirOrderAndAnyListsFillGapsWithTheLast) {
    struct Case {
        ListOrder order;
        std::vector<int> afterRemovingFirst;
    };
    // Taking 1 out of 1, 2, 3, 4 closes the gap in a Kept list, giving 2, 3, 4; an Any list moves
    // the last item, 4, into it, giving 4, 2, 3.
    for (const Case& c : {Case{ListOrder::Kept, {2, 3, 4}}, Case{ListOrder::Any, {4, 2, 3}}}) {
        // Declared before the items, so that the items are destroyed first and can still leave a
        // living registry.
        ComponentRegistry<Item> r(c.order, 4);
        Item items[] = {{1, {}}, {2, {}}, {3, {}}, {4, {}}};
        for (Item& i : items) r.Add(&i, i.slot);
        r.Add(&items[0], items[0].slot);
        EXPECT_EQ(r.size(), 4u) << "adding a listed item again changes nothing";
        r.Remove(items[0].slot);
        EXPECT_EQ(Ids(r), c.afterRemovingFirst);
        // The slot is no longer listed, so a second removal must change nothing.
        r.Remove(items[0].slot);
        EXPECT_FALSE(items[0].slot.listed());
        r.Remove(items[2].slot);  // the moved items know their new places
        r.Remove(items[3].slot);
        EXPECT_EQ(Ids(r), std::vector<int>{2});
    }
}

TEST(ComponentRegistryTest, AnItemDestroyedWhileListedLeavesTheList) {
    for (ListOrder order : {ListOrder::Kept, ListOrder::Any}) {
        ComponentRegistry<Item> r(order, 4);
        auto a = std::make_unique<Item>(Item{1, {}});
        auto b = std::make_unique<Item>(Item{2, {}});
        Item c{3, {}};
        r.Add(a.get(), a->slot);
        r.Add(b.get(), b->slot);
        r.Add(&c, c.slot);
        // Destroying the item destroys its slot, which takes it off the list without a call to
        // Remove. An Any list then holds 3, 2, and a Kept one 2, 3.
        a.reset();
        EXPECT_EQ(r.size(), 2u);
        b.reset();
        EXPECT_EQ(Ids(r), std::vector<int>{3});
        r.Remove(c.slot);
        EXPECT_EQ(r.size(), 0u);
    }
    Item listed{1, {}};
    ComponentRegistry<Item> r(ListOrder::Kept, 2);
    r.Add(&listed, listed.slot);
    const Item copy = listed;
    EXPECT_FALSE(copy.slot.listed()) << "a copy is not listed until it adds itself";
}

TEST(ComponentRegistryTest, AWalkSkipsWhatLeavesAndLeavesWhatArrivesForTheNextWalk) {
    ComponentRegistry<Item> r(ListOrder::Kept, 8);
    Item items[] = {{1, {}}, {2, {}}, {3, {}}, {4, {}}};
    // Item 4 stays out for now; it arrives during the walk.
    for (int k = 0; k < 3; ++k) r.Add(&items[k], items[k].slot);
    std::vector<int> seen;
    r.Walk([&](Item* i) {
        seen.push_back(i->id);
        if (i->id == 1) {
            r.Remove(items[1].slot);          // a later one leaves
            r.Remove(items[0].slot);          // and the one being walked
            r.Add(&items[0], items[0].slot);  // comes back at the end
            r.Add(&items[3], items[3].slot);
        }
    });
    // Item 2 left before its turn. Item 1, added again, and item 4 lie beyond the walk's end as it
    // stood at the start, so neither is visited now.
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(r), (std::vector<int>{3, 1, 4}));
    r.Remove(items[0].slot);
    EXPECT_EQ(Ids(r), (std::vector<int>{3, 4}));

    r.RemoveIf([](const Item* i) { return i->id == 3; });
    EXPECT_EQ(Ids(r), std::vector<int>{4});
    EXPECT_FALSE(items[2].slot.listed());
}

TEST(ComponentRegistryTest, SortingKeepsTheOrderOfEquals) {
    ComponentRegistry<Item> r(ListOrder::Kept, 8);
    Item items[] = {{20, {}}, {10, {}}, {21, {}}, {11, {}}, {22, {}}};
    for (Item& i : items) r.Add(&i, i.slot);
    // Compares the tens only, so 20, 21 and 22 are equals and must stay in the order in which they
    // were added, as must 10 and 11.
    r.SortKeepingTies([](const Item* a, const Item* b) { return a->id / 10 < b->id / 10; });
    EXPECT_EQ(Ids(r), (std::vector<int>{10, 11, 20, 21, 22}));
    // Sorting moved 20 from place 0 to place 2. A slot still saying 0 would take out 10 instead.
    r.Remove(items[0].slot);  // places follow the sort
    r.Remove(items[1].slot);
    EXPECT_EQ(Ids(r), (std::vector<int>{11, 21, 22}));
}

}  // namespace
}  // namespace courier::test
