// Hoek-Brown material constants mi of intact rock by rock type (Hoek and Marinos' table of
// sedimentary, metamorphic and igneous rocks), and the user-defined constants 4 to 32.
#include "pycurves/rock_types.h"

#include <iterator>

namespace quorv {

namespace {

// One table entry: a rock's name and its constant mi; its code is its position in the group plus
// the codes of the groups before it.
struct NamedRock {
  std::string_view name;
  int mi;
};

// Codes 1 .. 15.
constexpr NamedRock kSedimentary[] = {
    {"anhydrite", 12},
    {"breccias", 20},
    {"chalk", 7},
    {"claystones", 4},
    {"conglomerates", 21},
    {"dolomites", 9},
    {"greywackes", 18},
    {"gypsum", 10},
    {"marls", 7},
    {"sandstones", 17},
    {"siltstones", 7},
    {"shales", 6},
    {"crystalline limestones", 12},
    {"micritic limestones", 8},
    {"sparitic limestones", 10},
};
// Codes 16 .. 25.
constexpr NamedRock kMetamorphic[] = {
    {"amphibolites", 26},  {"gneiss", 28},    {"hornfels", 19}, {"marble", 9},
    {"metasandstone", 19}, {"migmatite", 29}, {"phyllites", 7}, {"quartzites", 20},
    {"schists", 10},       {"slates", 7},
};
// Codes 26 .. 42.
constexpr NamedRock kIgneous[] = {
    {"agglomerate", 19}, {"andesite", 25},    {"basalt", 25},       {"breccia", 19},
    {"dacite", 25},      {"diabase", 15},     {"diorite", 25},      {"dolerite", 16},
    {"gabbro", 27},      {"granite", 32},     {"granodiorite", 29}, {"norite", 20},
    {"obsidian", 19},    {"perioditite", 25}, {"porphyries", 20},   {"rhyolite", 25},
    {"tuff", 13},
};

// A group's name with its table and row count; groups take consecutive codes in the order kGroups
// lists them.
struct RockGroup {
  std::string_view name;
  const NamedRock* rocks;
  int count;
};

// This order fixes the code ranges (sedimentary 1 to 15, metamorphic 16 to 25, igneous 26 to 42),
// so reordering the groups renumbers every code.
constexpr RockGroup kGroups[] = {
    {"sedimentary", kSedimentary, static_cast<int>(std::size(kSedimentary))},
    {"metamorphic", kMetamorphic, static_cast<int>(std::size(kMetamorphic))},
    {"igneous", kIgneous, static_cast<int>(std::size(kIgneous))},
};

// Unclassified codes give mi = code - 39, that is 4 (code 43) to 32 (code 71).
constexpr int kFirstUnclassifiedCode = 43;
// For example, code 50 gives mi = 50 - 39 = 11.
constexpr int kUnclassifiedOffset = 39;

// Adding or removing a named rock shifts every unclassified code, so compilation stops unless the
// three tables total 42 rows.
static_assert(std::size(kSedimentary) + std::size(kMetamorphic) + std::size(kIgneous) + 1 ==
                  kFirstUnclassifiedCode,
              "the named rock types take codes 1 .. 42");

}  // namespace

bool FindHoekBrownRockType(int code, HoekBrownRockType* type) {
  // Checked first, so a rejected code writes nothing to *type.
  if (code < kFirstRockTypeCode || code > kLastRockTypeCode) return false;
  if (code >= kFirstUnclassifiedCode) {
    *type = {code, "unclassified", "User-defined", code - kUnclassifiedOffset};
    return true;
  }
  int first = kFirstRockTypeCode;
  for (const RockGroup& g : kGroups) {
    // Example: for code 20, sedimentary covers 1 to 15 and fails, so first becomes 16; 20 < 26
    // selects metamorphic row 4, metasandstone with mi 19.
    if (code < first + g.count) {
      const NamedRock& rock = g.rocks[code - first];
      *type = {code, g.name, rock.name, rock.mi};
      return true;
    }
    first += g.count;
  }
  return false;
}

double HoekBrownMiForRockType(int code, double readMi) {
  HoekBrownRockType type;
  // A code outside 1 to 71, such as 0, keeps the layer's own readMi.
  if (!FindHoekBrownRockType(code, &type)) return readMi;
  return static_cast<double>(type.mi);
}

}  // namespace quorv
