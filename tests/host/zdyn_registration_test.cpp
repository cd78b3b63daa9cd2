// Packages, class registration and class definition.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "zdyn_fixtures.hpp"

namespace {

using zdyntest::CountingClassInfo;
using zdyntest::Tally;

class ZdynRegistration : public zdyntest::ZdynTest {};

TEST_F(ZdynRegistration, TheGraphPackageExistsAndUnknownPackagesAreNull) {
  DYNPackage* graph = DYNPackage::getPackage(DYNNameID("zelkor.internal.container.graph"));
  ASSERT_NE(graph, nullptr);
  EXPECT_STREQ(DYNDictionary::getString(graph->getNameID()), "zelkor.internal.container.graph");
  EXPECT_EQ(DYNPackage::getPackage(DYNNameID("zelkor.no.such.package")), nullptr);
  EXPECT_EQ(zdynCreatePackage("zelkor.internal.container.graph"), graph);
}

TEST_F(ZdynRegistration, CreatedPackagesAreFoundByName) {
  DYNPackage* p = zdynCreatePackage("zelkor.test.created");
  EXPECT_EQ(DYNPackage::getPackage(DYNNameID("zelkor.test.created")), p);
  EXPECT_EQ(zdynCreatePackage("zelkor.test.created"), p);
}

TEST_F(ZdynRegistration, ClassesAreKeptInRegistrationOrderUnderPackageDotShortName) {
  auto tally = std::make_shared<Tally>();
  const char* order[] = {"Graph", "Edge", "Vertex", "DFSVisitor", "TransitiveClosure"};
  for (const char* name : order) package()->registerClass(new CountingClassInfo(name, tally));

  const auto classes = zdynPackageClasses(package());
  ASSERT_EQ(classes.size(), 5u);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(zdynClassShortName(classes[i]), order[i]);
    const std::string full = packageName() + "." + order[i];
    EXPECT_STREQ(DYNDictionary::getString(classes[i]->getNameID()), full.c_str());
    EXPECT_EQ(DYNClass::getClass(DYNNameID(full.c_str())), classes[i]);
    EXPECT_EQ(classes[i]->getPackage(), package());
    EXPECT_STREQ(classes[i]->getClassInfo()->getName(), order[i]);
  }
  EXPECT_EQ(tally->registerCalls, 0) << "registration alone defines nothing";
  EXPECT_EQ(DYNClass::getClass(DYNNameID("Graph")), nullptr) << "short names find nothing";
}

TEST_F(ZdynRegistration, TheNthRegistrationFailsAndItsClassInfoIsDeleted) {
  auto tally = std::make_shared<Tally>();
  zdynFailRegistrationAt(3);
  package()->registerClass(new CountingClassInfo("A", tally));
  package()->registerClass(new CountingClassInfo("B", tally));
  try {
    package()->registerClass(new CountingClassInfo("C", tally));
    FAIL() << "the third registration went through";
  } catch (const cx::except::HostError& e) {
    EXPECT_EQ(e.identifier(), "ZELKOR:host:registrationFailed");
  }
  EXPECT_EQ(tally->infoDeleted, 1);
  package()->registerClass(new CountingClassInfo("D", tally));  // disarmed after firing
  const auto classes = zdynPackageClasses(package());
  ASSERT_EQ(classes.size(), 3u);
  EXPECT_EQ(zdynClassShortName(classes[2]), "D");
}

TEST_F(ZdynRegistration, RefusedRegistrationsDeleteWhatTheyWereGiven) {
  auto tally = std::make_shared<Tally>();
  package()->registerClass(new CountingClassInfo("Twice", tally));
  const struct {
    const char* name;
    const char* id;
  } cases[] = {{"Twice", "ZELKOR:host:duplicateClass"}, {"", "ZELKOR:host:badClassName"}};
  int deleted = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    try {
      package()->registerClass(new CountingClassInfo(c.name, tally));
      ADD_FAILURE() << "accepted";
    } catch (const cx::except::HostError& e) {
      EXPECT_EQ(e.identifier(), c.id);
    }
    EXPECT_EQ(tally->infoDeleted, ++deleted);
  }
  EXPECT_THROW(package()->registerClass(nullptr), cx::except::HostError);
  EXPECT_EQ(zdynPackageClasses(package()).size(), 1u);
}

TEST_F(ZdynRegistration, RegistrationsAndLookupsAreCounted) {
  auto tally = std::make_shared<Tally>();
  const ZdynCallCounters before = zdynCallCounters();
  DYNPackage::getPackage(DYNNameID("zelkor.no.such.package"));
  package()->registerClass(new CountingClassInfo("Counted", tally));
  DYNClass::getClass(DYNNameID("zelkor.no.such.Class"));
  const ZdynCallCounters after = zdynCallCounters();
  EXPECT_EQ(after.packageLookups, before.packageLookups + 1);
  EXPECT_EQ(after.classRegistrations, before.classRegistrations + 1);
  EXPECT_EQ(after.classLookups, before.classLookups + 1);
}

TEST_F(ZdynRegistration, DefiningAClassCallsRegisterMembersOnceWithTheClass) {
  auto tally = std::make_shared<Tally>();
  DYNClass* cls = addClass("Defined", tally);
  EXPECT_FALSE(zdynIsClassDefined(cls));
  zdynDefineClass(cls);
  zdynDefineClass(cls);
  EXPECT_TRUE(zdynIsClassDefined(cls));
  EXPECT_EQ(tally->registerCalls, 1);
  EXPECT_EQ(tally->definition, cls);
  EXPECT_THROW(zdynDefineClass(nullptr), cx::except::HostError);
}

// A method that only names itself.
class NamedMethod final : public DYNMethodBase {
 public:
  NamedMethod(DYNClass* cls, const char* name, const char* description = nullptr)
      : DYNMethodBase(cls->getNameID(), DYNNameID(name), 3, description) {}
  void invoke(void*, int&, DYNValue*, int, const DYNValue*) override {}
};

// A property with fixed slots.
class PlainProperty final : public DYNPropT {
 public:
  PlainProperty(DYNClass* cls, const char* name, const DYNDataTypePtr& type)
      : DYNPropT(cls->getNameID(), DYNNameID(name), type, 0, 2, 0x2820, "plain") {}
  DYNValue getPropertyValue(DYNObject*) override { return DYNValue(); }
  void setPropertyValue(DYNObject*, DYNValue) override {}
  void releasePropertyValue(DYNObject*, DYNValue) override {}
};

TEST_F(ZdynRegistration, MembersAreKeptInOrderAndFoundByName) {
  auto tally = std::make_shared<Tally>();
  DYNClass* cls = addClass("Members", tally, [](DYNClass* c) {
    c->addMethod(new NamedMethod(c, "run", "runs"));
    c->addProperty(new PlainProperty(c, "Size", DYNTypeRepository::getType(DYNNameID("any"))));
    c->addMethod(new NamedMethod(c, "run"));
    c->addMethod(new NamedMethod(c, "stop"));
  });
  zdynDefineClass(cls);
  ASSERT_EQ(zdynClassMethods(cls).size(), 3u);
  ASSERT_EQ(zdynClassProperties(cls).size(), 1u);
  const auto runs = zdynFindMethods(cls, "run");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_STREQ(runs[0]->getDescription(), "runs");
  EXPECT_STREQ(runs[1]->getDescription(), "") << "no description reads as the empty text";
  EXPECT_EQ(runs[0]->getMemberAccess(), 3);
  EXPECT_TRUE(zdynFindMethods(cls, "Run").empty()) << "method names are case-sensitive";
  DYNPropT* size = zdynFindProperty(cls, "Size");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->getMemberSetAccess(), 2);
  EXPECT_EQ(size->getFlags(), 0x2820u);
  EXPECT_STREQ(size->getDescription(), "plain");
  EXPECT_STREQ(zdynDataTypeName(size->getDataType()), "any");
  EXPECT_EQ(zdynFindProperty(cls, "size"), nullptr);
}

TEST_F(ZdynRegistration, ASecondPropertyOfOneNameIsRefused) {
  auto tally = std::make_shared<Tally>();
  DYNClass* cls = addClass("Twin", tally);
  cls->addProperty(new PlainProperty(cls, "Twin", DYNDataTypePtr()));
  try {
    cls->addProperty(new PlainProperty(cls, "Twin", DYNDataTypePtr()));
    FAIL() << "accepted";
  } catch (const cx::except::HostError& e) {
    EXPECT_EQ(e.identifier(), "ZELKOR:host:duplicateProperty");
  }
  EXPECT_EQ(zdynClassProperties(cls).size(), 1u);
  EXPECT_THROW(cls->addProperty(nullptr), cx::except::HostError);
  EXPECT_THROW(cls->addMethod(nullptr), cx::except::HostError);
}

TEST_F(ZdynRegistration, AFailedDefinitionDropsItsMembersAndCanBeRetried) {
  auto tally = std::make_shared<Tally>();
  bool failNext = true;
  DYNClass* cls = addClass("Flaky", tally, [&failNext](DYNClass* c) {
    c->addMethod(new NamedMethod(c, "first"));
    if (failNext) {
      failNext = false;
      throw std::runtime_error("declaration failed");
    }
  });
  EXPECT_THROW(zdynDefineClass(cls), std::runtime_error);
  EXPECT_FALSE(zdynIsClassDefined(cls));
  EXPECT_TRUE(zdynClassMethods(cls).empty());
  zdynDefineClass(cls);
  EXPECT_TRUE(zdynIsClassDefined(cls));
  EXPECT_EQ(zdynClassMethods(cls).size(), 1u);
}

TEST_F(ZdynRegistration, HostAllocationsAreZeroFilledAndFreedWithUxFree) {
  // Dirty the heap first so that a block handed out again would show old bytes.
  for (int i = 0; i < 16; ++i) {
    void* dirty = std::malloc(256);
    std::memset(dirty, 0xAB, 256);
    std::free(dirty);
  }
  void* blocks[] = {DYNMethodInfo::operator new(256), DYNClassInfo::operator new(256),
                    DYNPropT::operator new(256)};
  for (void* block : blocks) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    EXPECT_TRUE(std::all_of(bytes, bytes + 256, [](unsigned char b) { return b == 0; }));
  }
  DYNMethodInfo::operator delete(blocks[0]);
  DYNClassInfo::operator delete(blocks[1]);
  DYNPropT::operator delete(blocks[2]);
}

TEST_F(ZdynRegistration, MethodSignaturesKeepTheirTypesInOrder) {
  std::unique_ptr<DYNMethodSignature> sig(DYNMethodSignature::createMethodSignature());
  sig->addInputType(DYNNameID("zelkor.internal.container.graph.Graph scalar"));
  sig->addOutputType(DYNNameID("uint32"));
  sig->addInputType(DYNNameID("any"));
  EXPECT_FALSE(sig->acceptsMoreInputs());
  sig->addInputType();
  EXPECT_TRUE(sig->acceptsMoreInputs());
  ASSERT_EQ(sig->inputTypes().size(), 2u);
  EXPECT_STREQ(DYNDictionary::getString(sig->inputTypes()[1]), "any");
  ASSERT_EQ(sig->outputTypes().size(), 1u);
  EXPECT_STREQ(DYNDictionary::getString(sig->outputTypes()[0]), "uint32");
}

}  // namespace
