// Shared-data copies share element storage (a write through the data pointer is seen by
// both); deep copies share nothing. Changes through the API detach a shared storage first, so
// the other copies keep their values.
#include <functional>

#include "host_test.hpp"
#include "vx_test_helpers.hpp"

namespace {

using vxtest::doubles;
using vxtest::Owned;
using vxtest::structOf;

// Each test builds a source array, copies it, changes one of the two and then looks at the other.
// Addresses and vxSharesData tell whether storage is common, while element comparison tells
// whether a value leaked across. Owned holders keep the arrays alive, and release hands an array
// over to the container that takes it.
class VxCopies : public zktest::HostTest {};

TEST_F(VxCopies, SharedCopySeesWritesThroughTheDataPointer) {
  Owned a = doubles(1, 2, {1, 2});
  Owned s(vxCreateSharedDataCopy(a.get()));
  EXPECT_TRUE(vxSharesData(a.get(), s.get()));
  EXPECT_EQ(vxGetData(a.get()), vxGetData(s.get()));
  // Writes through the copy; the source then reads {1, 7} because both headers point at one
  // storage.
  static_cast<double*>(vxGetData(s.get()))[1] = 7;
  EXPECT_EQ(vxtest::elementsOf<double>(a.get()), (std::vector<double>{1, 7}));
  // The copy outlives its source.
  a.reset();
  EXPECT_EQ(vxtest::elementsOf<double>(s.get()), (std::vector<double>{1, 7}));
}

TEST_F(VxCopies, DeepCopiesShareNothing) {
  // Both functions go through the same checks, so they must agree on plain arrays, cells and
  // structs.
  const std::function<vxArray*(const vxArray*)> deepCopies[] = {
      [](const vxArray* a) { return vxDuplicateArray(a); },
      [](const vxArray* a) { return matrix::detail::deep_copy(a); }};
  for (const auto& copy : deepCopies) {
    Owned a = doubles(1, 2, {1, 2});
    Owned d(copy(a.get()));
    EXPECT_FALSE(vxSharesData(a.get(), d.get()));
    static_cast<double*>(vxGetData(d.get()))[0] = 9;
    EXPECT_EQ(vxtest::elementsOf<double>(a.get()), (std::vector<double>{1, 2}));

    Owned cell(vxCreateCellMatrix(1, 1));
    // The cell takes ownership of the element, hence release; a holder that kept it would destroy
    // it a second time.
    vxSetCell(cell.get(), 0, doubles(1, 1, {3}).release());
    Owned cellCopy(copy(cell.get()));
    EXPECT_NE(vxGetCell(cellCopy.get(), 0), vxGetCell(cell.get(), 0));
    // The 4 goes into the copied element only. If just the cell's slots had been copied, the
    // source would read 4 instead of 3.
    static_cast<double*>(vxGetData(vxGetCell(cellCopy.get(), 0)))[0] = 4;
    EXPECT_EQ(*static_cast<double*>(vxGetData(vxGetCell(cell.get(), 0))), 3);

    Owned s = structOf({"x"});
    Owned inner(vxCreateCellMatrix(1, 1));
    vxSetCell(inner.get(), 0, vxCreateString("deep"));
    vxSetField(s.get(), 0, "x", inner.release());
    Owned structCopy(copy(s.get()));
    EXPECT_TRUE(vxArraysEqual(s.get(), structCopy.get()));
    // Goes two levels down, through field x into its cell, to show that the copy does not stop at
    // the first level of nesting.
    const vxArray* nested = vxGetCell(vxGetField(structCopy.get(), 0, "x"), 0);
    EXPECT_NE(nested, vxGetCell(vxGetField(s.get(), 0, "x"), 0));
  }
}

TEST_F(VxCopies, CopiesKeepTheFormFlagOfTheirSource) {
  Owned a = doubles(1, 1, {1});
  // Set directly on the header, so both kinds of copy have a non-default flag to carry over.
  a->internalForm = true;
  Owned s(vxCreateSharedDataCopy(a.get()));
  Owned d(vxDuplicateArray(a.get()));
  EXPECT_TRUE(vxIsInternalForm(s.get()));
  EXPECT_TRUE(vxIsInternalForm(d.get()));
  s->internalForm = false;  // the flag is per header
  EXPECT_TRUE(vxIsInternalForm(a.get()));
}

// Each change through the API, made to a shared-data copy, leaves the source as it was.
TEST_F(VxCopies, ChangesThroughTheApiDetachSharedStorage) {
  // Some lambdas below capture this array by reference, so it has to stay in scope while the cases
  // run.
  const char* fields[] = {"a"};
  const struct {
    const char* name;
    std::function<Owned()> make;
    std::function<void(vxArray*)> change;
  } cases[] = {
      {"vxSetCell",
       [] {
         Owned c(vxCreateCellMatrix(1, 1));
         vxSetCell(c.get(), 0, vxCreateString("old"));
         return c;
       },
       [](vxArray* c) { vxSetCell(c, 0, vxCreateString("new")); }},
      {"vxSetField",
       [&] {
         Owned s(vxCreateStructMatrix(1, 1, 1, fields));
         vxSetField(s.get(), 0, "a", vxCreateDoubleScalar(1));
         return s;
       },
       [](vxArray* s) { vxSetField(s, 0, "a", vxCreateDoubleScalar(2)); }},
      {"vxSetFieldByNumber", [&] { return Owned(vxCreateStructMatrix(1, 1, 1, fields)); },
       [](vxArray* s) { vxSetFieldByNumber(s, 0, 0, vxCreateDoubleScalar(2)); }},
      {"vxAddField", [&] { return Owned(vxCreateStructMatrix(1, 1, 1, fields)); },
       [](vxArray* s) { vxAddField(s, "b"); }},
      {"vxSubscriptedAssignment",
       [] {
         return doubles(1, 2, {1, 2});
       },
       [](vxArray* a) {
         // Subscripts count from one: 2 addresses the second element, so the copy changes from {1,
         // 2} to {1, 5}.
         Owned k = vxtest::index1(2);
         Owned v(vxCreateDoubleScalar(5));
         vxArray* subs[] = {k.get()};
         vxSubscriptedAssignment(a, 1, subs, v.get());
       }},
      {"vxSubscriptedAssignment growing",
       [] {
         return doubles(1, 2, {1, 2});
       },
       [](vxArray* a) {
         // Subscript 4 lies beyond the two elements, so the assignment has to enlarge the copy,
         // and the source must keep its size as well as its values.
         Owned k = vxtest::index1(4);
         Owned v(vxCreateDoubleScalar(5));
         vxArray* subs[] = {k.get()};
         vxSubscriptedAssignment(a, 1, subs, v.get());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned source = c.make();
    // A deep copy taken before the change serves as the reference. A shared copy would follow a
    // faulty write and hide it.
    Owned before(vxDuplicateArray(source.get()));
    Owned copy(vxCreateSharedDataCopy(source.get()));
    c.change(copy.get());
    EXPECT_FALSE(vxSharesData(source.get(), copy.get()));
    EXPECT_TRUE(vxArraysEqual(source.get(), before.get())) << vxDescribe(source.get());
    // Guards against a change that did nothing, which would satisfy the check on the source
    // without proving anything.
    EXPECT_FALSE(vxArraysEqual(copy.get(), before.get())) << vxDescribe(copy.get());
  }
}

TEST_F(VxCopies, AnUnsharedArrayIsChangedInPlace) {
  Owned a = doubles(1, 2, {1, 2});
  void* data = vxGetData(a.get());
  Owned k = vxtest::index1(1);
  Owned v(vxCreateDoubleScalar(5));
  vxArray* subs[] = {k.get()};
  vxSubscriptedAssignment(a.get(), 1, subs, v.get());
  // With no other copy on the storage there is nothing to detach, so the address must stay the
  // same. Code that holds the data pointer across such an in-range assignment relies on this.
  EXPECT_EQ(vxGetData(a.get()), data);
  EXPECT_EQ(vxtest::elementsOf<double>(a.get()), (std::vector<double>{5, 2}));
}

}  // namespace
