// Chapitre 7, revoir la symétrie axiale par l'expérience : tracer l'image d'une
// figure sur un quadrillage, chercher un axe de symétrie, utiliser ce que la
// symétrie conserve.
#include "chapters/ch07/approche.h"

namespace {

// Describes the three axial symmetry exercises as constant data with thin adapters. Each
// descriptor holds the heading, the kind of symmetry, the texts and, for 270, a table of
// questions; the adapters hand it to the functions of approche.h, which serve the central series
// too. The adapters then fill the table at the end, which leaves the file as the group that
// exo5ch07.cpp lists. The code here holds no changing state: everything that varies during an
// exercise goes through TdonneesCommunes.
constexpr int coursSymetrieAxiale = 1145;

// ---------------------------------------------------------------- 269 : image d'une figure sur un quadrillage

const TquadrillageCh07 exo269 = {
    {"Symétrique d'une figure sur un quadrillage", 2, 1, coursSymetrieAxiale},
    TsymetrieCh07::axiale,
    "jaune par rapport à la droite rouge.",
    "Les deux figures sont bien symétriques par rapport à la droite rouge.",
    {"Les deux figures ne sont pas symétriques par rapport à la droite rouge.",
     "Elles ne se superposeraient pas par pliage autour de la droite rouge.",
     "Si vous en doutez, faites ce dessin sur une feuille quadrillée et pliez..."}};

// The exercise table takes functions whose one parameter is TdonneesCommunes, so these adapters
// bind the descriptor. Statement and validation must name the same one, or an answer would be
// judged by another symmetry.
void EnonceExo269(TdonneesCommunes& c) { EnonceQuadrillageCh07(c, exo269); }
void ValiderExo269(TdonneesCommunes& c) { ValiderQuadrillageCh07(c, exo269); }

// ---------------------------------------------------------------- 270 : chercher un axe de symétrie

constexpr TligneBalisee enonce270[] = {{2, "Les figures rouge et verte sont$-elles symétriques"},
                                       {3, "par rapport à une droite ?"},
                                       {4, "Si oui, déplacer les points bleus de façon que la"},
                                       {5, "droite bleue soit l'axe de symétrie."}};
// La deuxième figure rouge n'est pas l'image de la verte : trois de ses sommets
// sont fixes.
const TquestionOuiNonCh07 questions270[3] = {
    {caseOuiCh07,
     {{"A", 1, -7}, {"B", 7, 1}, {"C", 13, -3}, {"D", 7, -2}, {"E", 7, -5}, {"F", 4, -3}},
     {{"a3", -1, 0}, {"a4", 3, 4}},
     {}},
    {caseNonCh07,
     {{"A", 0, -5}, {"B", 5, -2}, {"C", 4, -6}, {"D", 12, -8}, {"E", 1, -10}, {"F", -2, -8}},
     {{"a3", 1, 3}, {"a4", -1, 0}},
     {{"B1", -6, 10}, {"C1", -9, 3}, {"D1", -13, 4}}},
    {caseOuiCh07,
     {{"A", -1, 11}, {"B", 6, 5}, {"C", 12, 8}, {"D", 11, 3}, {"E", 8, 3}, {"F", 10, -6}},
     {{"a3", -2, 1}, {"a4", 1, -2}},
     {}},
};
// The count of three questions matches the rows of questions270, so a new row needs a new count.
// In the first row, the axis through (-1, 0) and (3, 4) is y = x + 1: it sends (x, y) to (y - 1, x
// + 1), hence A (1, -7) to (-8, 2). In the second, the true image of B would be about (-5.15,
// 4.77), far from the fixed B1 (-6, 10).
const TouiNonCh07 exo270 = {
    {"Figures symétriques par une symétrie axiale", 3, 3, coursSymetrieAxiale},
    TsymetrieCh07::axiale,
    enonce270,
    questions270,
    "Les deux figures sont bien symétriques par rapport à une droite.",
    {"La figure (hachurée en noir) symétrique de la verte par rapport à l'axe bleu",
     "ne se superpose pas avec la rouge. L'axe bleu n'est donc pas axe de symétrie."},
    "Les deux figures sont bien symétriques par rapport à l'axe bleu.",
    "Les deux figures ne sont pas symétriques par rapport à une droite."};

void EnonceExo270(TdonneesCommunes& c) { EnonceOuiNonCh07(c, exo270); }
void ValiderExo270(TdonneesCommunes& c) { ValiderOuiNonCh07(c, exo270); }
void SolutionExo270(TdonneesCommunes& c) { SolutionOuiNonCh07(c, exo270); }

// ---------------------------------------------------------------- 271 : propriétés conservées

constexpr TligneBalisee enonce271[] = {{2, "Les triangles ABC et DEF sont symétriques par rapport à"},
                                       {3, "la droite (d). Le triangle DEF est partiellement visible."},
                                       {4, "Utiliser les informations sur le triangle ABC pour donner :"},
                                       {5, "a. la longueur FD ;"},
                                       {6, "b. la longueur FE ;"},
                                       {7, "c. la mesure de l'angle $3DFE$1."}};
// The results are plain text, not computed. They agree with the triangle of
// AjouterTriangleMesureCh07, where AB = 4.12, AC = 3.97 and the angle at A is 56.1°, so moving its
// vertices would mean rewriting these lines.
constexpr TligneBalisee solution271[] = {
    {2.5, "La symétrie axiale conserve les longueurs et les angles."},
    {4, "a. [FD] et [AB] sont symétriques par rapport à la droite (d), donc FD = AB = 4,1."},
    {5.5, "b. [FE] et [AC] sont symétriques par rapport à la droite (d), donc FE = AC = 4."},
    {7, "c. $3DFE$1 et $3BAC$1 sont symétriques par rapport à la droite (d), donc $3DFE$1 = $3BAC$1 = 56°."}};
const TproprietesCh07 exo271 = {
    {"Utiliser les propriétés conservées par symétrie axiale", 1, 3, coursSymetrieAxiale},
    TsymetrieCh07::axiale,
    enonce271,
    solution271};

void EnonceExo271(TdonneesCommunes& c) { EnonceProprietesCh07(c, exo271); }
void SolutionExo271(TdonneesCommunes& c) { SolutionProprietesCh07(c, exo271); }

// Entries are filled by position: 271 has no validation, and its nullptr keeps SolutionExo271 in
// the solution slot. Only 270 needs a retry function, to hide the hatched image again.
const TexerciceChapitre lignes[] = {
    {269, 269, EnonceExo269, ValiderExo269},
    {270, 270, EnonceExo270, ValiderExo270, SolutionExo270, ReessayerOuiNonCh07},
    {271, 271, EnonceExo271, nullptr, SolutionExo271},
};

}  // namespace

const TgroupeExercices exercicesApprocheAxialeCh07 = lignes;
