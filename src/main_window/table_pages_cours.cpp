// La table des pages de cours : code de l'image, placement, exercice de
// « Pour s'exercer » et sa ligne, puis les boutons et les liens de chaque page.
#include "main_window/pages_cours.h"

#include <algorithm>
#include <iterator>

namespace {

// These two names stand for the plain bool in the third column of the pages table, so each row
// shows its placement as a word. Swapping the two values would flip the placement of every row at
// once.
constexpr bool normale = false;
constexpr bool decalee = true;

// page, code, placement, exercice (0 : sans), ligne du bouton (0 : sans) et,
// pour une seule page, la ligne de l'image.
constexpr TpageCours pages[] = {
    // Chapitre 1
    {1002, "01S1", normale, 34, 12},
    {1003, "01S2", normale, 39, 12, -0.1},
    {1004, "01S3", normale, 42, 12},
    {1005, "01S4", decalee, 52, 12},
    {1007, "01SF1", normale, 0, 0},
    {1008, "01SF2", decalee, 0, 0},
    {1009, "01SF3", normale, 0, 0},
    {1010, "01SF4", normale, 0, 0},
    // Chapitre 2
    {1013, "02S1", decalee, 84, 12},
    {1014, "02S2", normale, 91, 12},
    {1015, "02S3", decalee, 95, 16},
    {1016, "02S4", decalee, 99, 12},
    {1018, "02SF1", decalee, 86, 12},
    {1019, "02SF2", normale, 0, 0},
    {1020, "02SF3", decalee, 105, 9},
    // Chapitre 3
    {1023, "03S1", decalee, 124, 12},
    {1024, "03S2", decalee, 128, 12},
    {1025, "03S3", normale, 136, 12},
    {1026, "03S4", normale, 140, 12},
    {1027, "03S5", decalee, 143, 12},
    {1029, "03SF1", normale, 133, 12},
    {1030, "03SF2", normale, 139, 12},
    {1031, "03SF3", decalee, 141, 12},
    {1032, "03SF4", normale, 144, 12},
    {1033, "03SF5", normale, 153, 12},
    {1034, "03SF6", normale, 0, 0},
    // Chapitre 4
    {1037, "04S1", normale, 168, 12},
    {1038, "04S2", normale, 171, 12},
    {1039, "04S3", normale, 178, 12},
    {1041, "04SF1", normale, 182, 12},
    {1042, "04SF2", normale, 185, 12},
    // Chapitre 5
    {1045, "05S1", decalee, 204, 12},
    {1046, "05S2", normale, 208, 12},
    {1047, "05S3", normale, 212, 12},
    {1048, "05S4", normale, 217, 12},
    {1049, "05S5", decalee, 222, 12},
    {1051, "05SF1", normale, 206, 12},
    {1052, "05SF2", normale, 0, 0},
    {1053, "05SF3", normale, 216, 12},
    {1054, "05SF4", normale, 225, 12},
    // Chapitre 6
    {1057, "06S1", normale, 244, 12},
    {1058, "06S2", decalee, 249, 12},
    {1059, "06S3", decalee, 252, 12},
    {1061, "06SF1", normale, 248, 12},
    {1062, "06SF2", normale, 0, 0},
    {1063, "06SF3", normale, 262, 12},
    // Chapitre 7
    {1066, "07S1", decalee, 287, 7},
    {1067, "07S2", normale, 291, 12},
    {1068, "07S3", normale, 295, 12},
    {1069, "07S4", normale, 300, 12},
    {1071, "07SF1", normale, 0, 0},
    {1072, "07SF2", normale, 0, 0},
    {1073, "07SF3", normale, 290, 12},
    {1074, "07SF4", normale, 0, 0},
    // Chapitre 8
    {1077, "08S1", decalee, 315, 16},
    {1078, "08S2", normale, 321, 12},
    {1079, "08S3", normale, 327, 12},
    {1080, "08S4", normale, 332, 12},
    {1082, "08SF1", normale, 324, 12},
    {1083, "08SF2", normale, 325, 12},
    {1084, "08SF3", normale, 335, 12},
    {1085, "08SF4", normale, 336, 12},
    // Chapitre 9
    {1088, "09S1", decalee, 352, 12},
    {1089, "09S2", normale, 359, 12},
    {1090, "09S3", decalee, 365, 9},
    {1091, "09S4", decalee, 369, 12},
    {1093, "09SF1", decalee, 0, 0},
    {1094, "09SF2", normale, 368, 12},
    {1095, "09SF3", normale, 370, 12},
    {1096, "09SF4", normale, 0, 0},
    // Chapitre 10
    {1099, "10S1", normale, 397, 12},
    {1100, "10S2", normale, 421, 12},
    {1101, "10S3", normale, 425, 6},
    {1102, "10S4", normale, 431, 16},
    {1103, "10S5", normale, 437, 16},
    {1105, "10SF1", normale, 407, 12},
    {1106, "10SF2", normale, 0, 0},
    {1107, "10SF3", decalee, 422, 12},
    {1108, "10SF4", decalee, 433, 12},
    // Chapitre 11
    {1111, "11S1", decalee, 462, 17},
    {1112, "11S2", normale, 481, 12},
    {1113, "11S3", decalee, 485, 17},
    {1114, "11S4", normale, 489, 12},
    {1116, "11SF1", normale, 0, 0},
    {1117, "11SF2", normale, 0, 0},
    {1118, "11SF3", normale, 0, 0},
    {1119, "11SF4", normale, 492, 12},
    // Chapitre 12
    {1122, "12S1", decalee, 514, 12},
    {1123, "12S2", decalee, 521, 21},
    {1124, "12S3", decalee, 531, 12},
    {1125, "12S4", normale, 535, 12},
    {1127, "12SF1", normale, 518, 12},
    {1128, "12SF2", normale, 525, 12},
    {1129, "12SF3", normale, 534, 12},
    {1130, "12SF4", normale, 538, 12},
    // Chapitre 13
    {1133, "13S1", normale, 559, 12},
    {1134, "13S2", normale, 563, 12},
    {1135, "13S3", normale, 570, 12},
    {1137, "13SF1", normale, 568, 12},
    {1138, "13SF2", normale, 575, 12},
    // Formulaire
    {1140, "14S1", normale, 0, 0},
    {1141, "14S2", normale, 0, 0},
    {1142, "14S3", normale, 0, 0},
    {1143, "14S4", normale, 0, 0},
    {1144, "14S5", normale, 0, 0},
    {1145, "14S6", normale, 267, 21},
    {1146, "14S7", normale, 0, 0},
    {1147, "14S8", normale, 0, 0},
    {1148, "14S9", normale, 0, 0},
    {1149, "14S10", normale, 0, 0},
    {1150, "14S11", normale, 0, 0},
};

// Un bouton de 23 pixels de haut vers une page, ou un lien de 18 pixels de haut.
constexpr TelementPageCours Bouton(int page, const char* legende, int largeur, int x, int y, int cible) {
  // The values fill the element by position. Width, x, y and target are all passed as integers, so
  // two swapped by mistake would still compile and only show as a misplaced button. The height of
  // 23 is not stored in the element, so whoever uses it must supply it.
  return {page, legende, largeur, x, y, cible};
}
// Same order as Bouton without the caption: Lien(1004, 212, 367, 118, 2859) puts on page 1004 an
// area 212 wide at x 367, y 118, with target 2859.
constexpr TelementPageCours Lien(int page, int largeur, int x, int y, int cible) {
  // The null caption is what sets a link apart from a button in the shared table, so code reading
  // an element must test it before using it as text.
  return {page, nullptr, largeur, x, y, cible};
}
// Le bouton « Figuranime » : 75 pixels de large à l'origine, où notre police
// ne tient pas sa légende ; « Construction » tient dans ses 105 pixels.
constexpr int largeurFiguranime = 90;

// Rows are grouped by page, and one page may own several: 1099 has three buttons, and 1101 has two
// buttons and a link. A target need not have a row in the pages table: 1046 has one, but 1501 and
// 2859 do not, so EntreePageCours returns null for those.
constexpr TelementPageCours elements[] = {
    Lien(1004, 212, 367, 118, 2859),
    Lien(1014, 92, 470, 103, 2859),
    Lien(1014, 76, 302, 120, 2859),
    Bouton(1016, "Figuranime", largeurFiguranime, 41, 120, 1501),
    Lien(1047, 166, 468, 189, 1046),
    Lien(1048, 174, 314, 103, 1045),
    Bouton(1059, "Figuranime", largeurFiguranime, 30, 360, 1503),
    Bouton(1062, "Figuranime", largeurFiguranime, 30, 360, 1502),
    Bouton(1066, "Figuranime", largeurFiguranime, 15, 360, 1505),
    Lien(1077, 109, 325, 186, 1069),
    Bouton(1099, "Figuranime", largeurFiguranime, 290, 190, 1512),
    Bouton(1099, "Figuranime", largeurFiguranime, 290, 298, 1511),
    Bouton(1099, "Figuranime", largeurFiguranime, 290, 418, 1510),
    Bouton(1101, "Figuranime", largeurFiguranime, 70, 190, 1506),
    Bouton(1101, "Construction", 105, 50, 250, 1513),
    Lien(1101, 69, 206, 100, 1143),
    Bouton(1102, "Figuranime", largeurFiguranime, 70, 190, 1507),
    Bouton(1103, "Figuranime", largeurFiguranime, 70, 190, 1508),
    Lien(1111, 158, 430, 310, 1150),
    Lien(1122, 101, 165, 119, 1077),
    Lien(1123, 50, 168, 194, 1102),
    Lien(1124, 50, 165, 253, 2857),
    Bouton(1143, "Construction", 105, 400, 430, 1517),
    Bouton(1144, "Construction", 105, 490, 405, 1519),
    Bouton(1145, "Figuranime", largeurFiguranime, 170, 350, 1504),
    Bouton(1145, "Construction", 105, 370, 350, 1516),
};

// Runs at compile time through the static_assert below. Both loops start at 1 because each row is
// compared with the one before it.
constexpr bool Croissantes() {
  // The order is strict here, so a repeated page number is refused as well as a misplaced one, and
  // a lookup can match one row at most. Gaps are fine: 1005 followed by 1007 passes.
  for (std::size_t i = 1; i < std::size(pages); ++i)
    if (pages[i - 1].page >= pages[i].page) return false;
  // Equal neighbours are accepted here, since several elements may belong to the same page; only a
  // drop in page number fails.
  for (std::size_t i = 1; i < std::size(elements); ++i)
    if (elements[i - 1].page > elements[i].page) return false;
  return true;
}
// A row inserted out of order stops the build. Without this check, the binary search in
// EntreePageCours could miss a page that is in the table.
static_assert(Croissantes(), "pages et éléments rangés par numéros croissants");

}  // namespace

// The span is a view of the constant array, not a copy. The array lives as long as the program, so
// callers may keep the span.
std::span<const TpageCours> TablePagesCours() { return pages; }

// Because the rows are sorted by page, the elements of one page are adjacent, and a caller can
// stop at the first larger page number.
std::span<const TelementPageCours> TableElementsPagesCours() { return elements; }

// Returns a pointer into the constant table, which the caller must not free, or null when the page
// has no row.
const TpageCours* EntreePageCours(int page) {
  // Binary search for the first row whose page is not below the one asked for; it relies on the
  // increasing order checked above. The comparator takes the row first and the number second, as
  // lower_bound requires.
  const auto* p = std::lower_bound(std::begin(pages), std::end(pages), page,
                                   [](const TpageCours& e, int n) { return e.page < n; });
  // lower_bound gives a position, not a match: 1006 lands on the row of 1007, so the equality test
  // turns it into null. The end test must come first, because 1151 lies past the last row, 1150,
  // and there is nothing to read there.
  return p != std::end(pages) && p->page == page ? p : nullptr;
}
