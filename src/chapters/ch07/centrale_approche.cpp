// Chapitre 7, symétrie centrale, approche expérimentale (288 à 290) : l'image
// d'une figure du quadrillage par le centre O (six points bleus à tirer), deux
// figures symétriques ou non par un point (cases « Oui » / « Non » et le
// centre bleu à placer), les longueurs et l'angle conservés d'un triangle.
#include "chapters/ch07/approche.h"

namespace {

// Describes the three central symmetry exercises with the same descriptors and shared functions as
// the axial series, the symmetry value being set to centrale. Adapters bind each descriptor to the
// statement, validation and solution functions, and the table at the end gathers them into the
// group that exo5ch07.cpp lists. The tables and texts are constant; the state of the current
// question stays in TdonneesCommunes.
constexpr int coursApproche = 1066;
// Used by 290 alone; 288 and 289 send the student to the other lesson.
constexpr int coursProprietesConservees = 1073;

// ---------------------------------------------------------------- 288

const TquadrillageCh07 exo288 = {
    {"Symétrique d'une figure sur un quadrillage", 1, 1, coursApproche},
    TsymetrieCh07::centrale,
    "jaune par rapport au point O.",
    "Les deux figures sont bien symétriques par rapport au point O.",
    {"Les deux figures ne sont pas symétriques par rapport au point O.",
     "Elles ne se superposeraient pas par demi$-tour autour du point O.",
     "Si vous en doutez, vous pouvez faire tourner un calque sur l'écran..."}};

// No solution function goes with this pair: the descriptor already carries the sentence for a
// right figure and the three lines for a wrong one.
void EnonceExo288(TdonneesCommunes& c) { EnonceQuadrillageCh07(c, exo288); }
void ValiderExo288(TdonneesCommunes& c) { ValiderQuadrillageCh07(c, exo288); }

// ---------------------------------------------------------------- 289

constexpr TligneBalisee enonce289[] = {{2, "Les figures rouge et verte sont$-elles symétriques"},
                                       {3, "par rapport à un point ?"},
                                       {4, "Si oui, déplacer le point bleu de façon qu'il soit"},
                                       {5, "le centre de symétrie."}};
// La deuxième figure rouge est la verte tournée d'un quart de tour.
const TquestionOuiNonCh07 questions289[4] = {
    {caseOuiCh07,
     {{"A", 2, 6}, {"B", 12, 12}, {"C", 9, 7}, {"D", 10, 1}, {"E", 6, 5}, {"F", 3, 0}},
     {{"a3", 0, 2}},
     {}},
    {caseNonCh07,
     {{"A", 0, -5}, {"B", 5, -2}, {"C", 4, -6}, {"D", 12, -8}, {"E", 1, -10}, {"F", -2, -8}},
     {{"a3", 0, 0}},
     {},
     true},
    {caseOuiCh07,
     {{"A", -1, 5}, {"B", 6, 13}, {"C", 9, 8}, {"D", -6, 11}, {"E", 6, 5}, {"F", 3, 0}},
     {{"a3", -1, 0}},
     {}},
    {caseOuiCh07,
     {{"A", 7, 1}, {"B", 13, 1}, {"C", 8, -4}, {"D", -5, 9}, {"E", 0, 14}, {"F", 0, 8}},
     {{"a3", 0, 1}},
     {}},
};
// Four questions for the four rows of questions289. A centre needs a3 alone, so a4 stays empty in
// each row. In the first, the centre (0, 2) sends (x, y) to (-x, 4 - y), hence A (2, 6) to (-2,
// -2). In the second, a half-turn about the origin would send A (0, -5) to (0, 5), whereas a
// quarter turn puts it on the horizontal axis, so "Non" is the right answer.
const TouiNonCh07 exo289 = {
    {"Figures symétriques par une symétrie centrale", 4, 3, coursApproche},
    TsymetrieCh07::centrale,
    enonce289,
    questions289,
    "Les deux figures sont bien symétriques par rapport à un point.",
    {"La figure (hachurée en noir) symétrique de la verte par rapport au point bleu",
     "ne se superpose pas avec la rouge. Le point bleu n'est donc pas centre de symétrie."},
    "Les deux figures sont bien symétriques par rapport au point bleu.",
    "Les deux figures ne sont pas symétriques par rapport à un point."};

void EnonceExo289(TdonneesCommunes& c) { EnonceOuiNonCh07(c, exo289); }
void ValiderExo289(TdonneesCommunes& c) { ValiderOuiNonCh07(c, exo289); }
void SolutionExo289(TdonneesCommunes& c) { SolutionOuiNonCh07(c, exo289); }

// ---------------------------------------------------------------- 290

constexpr TligneBalisee enonce290[] = {{2, "Les triangles ABC et DEF sont symétriques par rapport au"},
                                       {3, "point O. Le triangle DEF est partiellement visible."},
                                       {4, "Utiliser les informations sur le triangle ABC pour donner :"},
                                       {5, "a. la longueur FD ;"},
                                       {6, "b. la longueur FE ;"},
                                       {7, "c. la mesure de l'angle $3DFE$1."}};
// Same lengths and angle as in 271, since both symmetries keep them; only the reason given
// changes. The values are typed in, so they have to follow any change made to the measured
// triangle.
constexpr TligneBalisee solution290[] = {
    {2.5, "La symétrie centrale conserve les longueurs et les angles."},
    {4, "a. [FD] et [AB] sont symétriques par rapport au point O, donc FD = AB = 4,1."},
    {5.5, "b. [FE] et [AC] sont symétriques par rapport au point O, donc FE = AC = 4."},
    {7, "c. $3DFE$1 et $3BAC$1 sont symétriques par rapport au point O, donc $3DFE$1 = $3BAC$1 = 56°."}};
// A single question worth three points, with no validation function: the student compares an
// answer with the solution text.
const TproprietesCh07 exo290 = {
    {"Utiliser les propriétés conservées par symétrie centrale", 1, 3, coursProprietesConservees},
    TsymetrieCh07::centrale,
    enonce290,
    solution290};

void EnonceExo290(TdonneesCommunes& c) { EnonceProprietesCh07(c, exo290); }
void SolutionExo290(TdonneesCommunes& c) { SolutionProprietesCh07(c, exo290); }

// The order inside an entry is statement, validation, solution, retry. 288 stops after validation,
// 290 skips it with nullptr, and 289 shares its retry function with 270 because that function
// needs no descriptor.
const TexerciceChapitre lignes[] = {
    {288, 288, EnonceExo288, ValiderExo288},
    {289, 289, EnonceExo289, ValiderExo289, SolutionExo289, ReessayerOuiNonCh07},
    {290, 290, EnonceExo290, nullptr, SolutionExo290},
};

}  // namespace

// A const at namespace scope is private to its file unless it was declared extern before; the
// declaration in the included header is what lets exo5ch07.cpp refer to this group.
const TgroupeExercices exercicesCentraleApprocheCh07 = lignes;
