// The description of the input: one row per soil type, section kind and option line, rows whose
// fields each fill a member of their own, and the reader filling the members the rows name.
#include "input/description.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "read_harness.h"

namespace quorv::description {
namespace {

// Reduces whichever pointer the target holds to a plain address, so int and double members can be
// compared in one set.
const void* Address(const ValueTarget& target) {
  return std::visit([](auto* p) { return static_cast<const void*>(p); }, target);
}

// Codes run from 1 to kSoilTypeCount. Each code must find a row, and looking the row up again by
// its label must give the same row. Labels must be distinct. Within a row, each field's JSON name
// is unique, and each field's top (side 1) and bottom (side 2) member on one layer is a distinct
// address.
TEST(InputDescription, EverySoilTypeHasOneRowWhoseFieldsFillMembersOfTheirOwn) {
  std::set<std::string_view> labels;
  for (int code = 1; code <= kSoilTypeCount; ++code) {
    const SoilTypeRow* row = FindSoilType(code);
    ASSERT_NE(row, nullptr) << code;
    // The lookup by label must lead back to the very row found by code, not an equal copy.
    EXPECT_EQ(FindSoilType(row->label), row) << code;
    EXPECT_TRUE(labels.insert(row->label).second) << row->label;
    SoilLayer layer;
    std::set<const void*> members;
    std::set<std::string_view> names;
    for (const SoilField& f : row->Fields()) {
      EXPECT_TRUE(names.insert(f.json).second) << row->label << " " << f.json;
      // Both sides of every field go into one set, so a top and bottom that resolve to the same
      // member fail as much as two fields sharing one.
      for (int side = 1; side <= 2; ++side) {
        EXPECT_TRUE(members.insert(Address(SoilFieldTarget(layer, f, side))).second)
            << row->label << " " << f.json << " side " << side;
      }
    }
  }
  // The codes just outside 1..kSoilTypeCount find no row.
  EXPECT_EQ(FindSoilType(0), nullptr);
  EXPECT_EQ(FindSoilType(kSoilTypeCount + 1), nullptr);
}

// Kinds run from 0 up to the Micropile enumerator. Each must be found alike by index, by JSON name
// and by code, and its fields must point at distinct double members of one section.
TEST(InputDescription, EverySectionKindHasOneRowWhoseFieldsFillMembersOfTheirOwn) {
  for (int kind = 0; kind <= static_cast<int>(SectionKind::Micropile); ++kind) {
    const SectionKindRow* row = FindSectionKind(kind);
    ASSERT_NE(row, nullptr) << kind;
    EXPECT_EQ(FindSectionKind(row->json), row) << kind;
    EXPECT_EQ(FindSectionKindByCode(kind), row) << kind;
    PileSection section;
    std::set<const double*> members;
    for (const SectionField& f : row->Fields()) {
      // Applying the member pointer to a fresh section gives that member's address; a failed
      // insert means two fields of the kind fill one member.
      EXPECT_TRUE(members.insert(&(section.*f.member)).second) << row->json << " " << f.json;
    }
  }
  // The codes that fold a variant into a kind.
  EXPECT_EQ(FindSectionKindByCode(kKindVoidCoreCode)->kind, SectionKind::ShaftWithCasingAndCore);
  EXPECT_EQ(FindSectionKindByCode(kKindMomentCurvatureCode)->kind, SectionKind::UserCurve);
  EXPECT_EQ(FindSectionKindByCode(-1), nullptr);
  // Each shape's elastic and plastic field lists are checked against a fresh section of their own,
  // so the two lists may share members but neither may repeat one.
  for (const ShapeRow& shape : Shapes()) {
    for (const bool plastic : {false, true}) {
      PileSection section;
      std::set<const double*> members;
      for (const ShapeField& f : shape.Fields(plastic)) {
        EXPECT_TRUE(members.insert(&(section.*f.member)).second) << shape.json << " " << f.json;
      }
    }
  }
}

// The keyword line of every option row is unique, and so is its pair of JSON name and JSON value.
// FindOption returns that exact row. Integer and word value lines need an int member, and real
// value lines a real member.
TEST(InputDescription, EachOptionLineAndEachJsonValueIsGivenOnce) {
  std::set<std::string_view> lines;
  std::set<std::pair<std::string_view, std::string_view>> values;
  for (const OptionRow& row : Options()) {
    EXPECT_TRUE(lines.insert(row.line).second) << row.line;
    EXPECT_TRUE(values.insert({row.json, row.jsonValue}).second) << row.line;
    EXPECT_EQ(FindOption(row.line), &row) << row.line;
    if (row.valueLine == OptionValue::Integer || row.valueLine == OptionValue::Word) {
      EXPECT_NE(row.intMember, nullptr) << row.line;
    }
    if (row.valueLine == OptionValue::Real) {
      EXPECT_NE(row.realMember, nullptr) << row.line;
    }
  }
}

// A layer of each soil type with the values 11, 12, ... at the top and 21, 22, ... at the bottom:
// each lands in the member the type's row names for it.
TEST(InputDescription, TheReaderFillsTheMembersTheSoilTypeRowNames) {
  for (const SoilTypeRow& row : SoilTypes()) {
    if (row.HasPyCurve()) continue;  // its second value counts the points that follow
    // One layer from depth 0 to 10, followed by a line of top values 11, 12, ... and a line of
    // bottom values 21, 22, ...; a type with two fields gets "11 12\n21 22\n".
    std::string text = testing::Options("USCS") + "SOIL LAYERS\n1\n" +
                       std::to_string(static_cast<int>(row.type)) + " 0 10\n";
    for (const int base : {10, 20}) {
      // A type with no fields gets no value lines at all.
      if (row.fieldCount == 0) break;
      for (int k = 1; k <= row.fieldCount; ++k) {
        text += std::to_string(base + k) + (k < row.fieldCount ? " " : "\n");
      }
    }
    testing::ReadInput read(text + "END\n");
    ASSERT_TRUE(read.ok) << row.label << "\n" << read.both();
    SoilLayer layer = read.problem().soilLayers(1);
    for (int side = 1; side <= 2; ++side) {
      int k = 0;
      for (const SoilField& f : row.Fields()) {
        // The k-th field in Fields() order expects 10+k on the top and 20+k on the bottom, the
        // order the values were written in.
        const double expected = (side == 1 ? 10 : 20) + ++k;
        const ValueTarget target = SoilFieldTarget(layer, f, side);
        // Integer members are widened to double so one comparison serves both kinds of member.
        const double got = std::holds_alternative<int*>(target) ? *std::get<int*>(target)
                                                                : *std::get<double*>(target);
        EXPECT_EQ(got, expected) << row.label << " " << f.json << " side " << side;
      }
    }
  }
}

}  // namespace
}  // namespace quorv::description
