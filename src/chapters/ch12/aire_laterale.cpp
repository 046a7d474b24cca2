// Chapitre 12, « Aire latérale » : sept prismes droits donnés, trois dessinés
// (537), et six cylindres de révolution, les quatre premiers en valeur exacte
// multiple de pi (538). Données fixes, choisies par le numéro de la question.
#include <string>

#include "chapters/ch12/exo5ch12.h"
#include "chapters/ch12/figures.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- 537

// Le prisme à base triangulaire rectangle, vu de face, en fuite selon (4, 4).
void FigurePrismeTriangle(Tzone* z) {
  // F, E and D are A, B and C shifted by (4, 4): C (-4, -1) gives D (0, 3). The drawn base agrees
  // with its labels, 4 by 3, but the depth does not: BE is about 5.7 long and is marked 8.
  AjouterPointCache(z, "A", -4, -4);
  AjouterPointCache(z, "B", 0, -4);
  AjouterPointCache(z, "C", -4, -1);
  AjouterPointCache(z, "D", 0, 3);
  AjouterPointCache(z, "E", 4, 0);
  AjouterPointCache(z, "F", 0, 0);
  // The outline is laid twice, first as a pale filled shape, then, after the inner edges, as a
  // black contour. It leaves F out, because F is the corner hidden behind the solid.
  AjouterPolygone(z, "p1", "A B E D C", couleurVertPaleCh12);
  ChangerRemplissage(z, "p1", remplissagePlein);
  for (const char* p : {"A", "D", "E"}) AjouterSegmentStyle(z, "F", p, clNoir, styleTraitPointille, 1);
  AjouterSegment(z, "C", "B", clNoir);
  AjouterPolygone(z, "p2", "A B E D C", clNoir);
  MesureAuMilieuCh12(z, "4", "A", "B", -0.5, 0.2);
  MesureAuMilieuCh12(z, "3", "A", "C", -1.2, -0.5);
  // DE is the copy of BC on the back face, so the 5 written here is the third side needed for the
  // perimeter 3 + 4 + 5.
  MesureAuMilieuCh12(z, "5", "D", "E", 0.2, -1.2);
  MesureAuMilieuCh12(z, "8", "B", "E", 0.2, 0.2);
  AjouterMesureAngle(z, "m111", "B", "C", "A", 0, -4, -1, clNoir);
}

// Le pentagone de base, deux paires de côtés égaux codées.
void FigurePentagone(Tzone* z) {
  AjouterPetitPoint(z, "A", clNoir, -1, 3, -0.5, -1.3);
  AjouterPetitPoint(z, "B", clNoir, 3, 2.2, 0.3, -1.3);
  AjouterPetitPoint(z, "C", clNoir, 3.3, -0.8, 0.3, 0.3);
  AjouterPetitPoint(z, "D", clNoir, -0.5, -3, -0.5, 0.3);
  AjouterPetitPoint(z, "E", clNoir, -3.8, 0, -1.5, -0.5);
  AjouterPointCache(z, "F", 0, 0);
  AjouterPolygone(z, "p2", "A B C D E", clNoir);
  // Three lengths are written for five sides; the marks m1 to m4 supply the other two, EA = AB and
  // ED = DC. The perimeter is then 3.8 + 2.4 + 4.1 + 4.1 + 3.8 = 18.2, as in the solution of the
  // table.
  MesureAuMilieuCh12(z, "3,8 cm", "A", "B", 0.5, -1.5);
  MesureAuMilieuCh12(z, "2,4 cm", "B", "C", 0.5, -0.5);
  MesureAuMilieuCh12(z, "4,1 cm", "D", "C", -1.5, 0.5);
  AjouterCodageSegment(z, "m1", "A", "B", 0.2, couleurPointMobile, codageSegmentCroix);
  AjouterCodageSegment(z, "m2", "E", "A", 0.2, couleurPointMobile, codageSegmentCroix);
  AjouterCodageSegment(z, "m3", "E", "D", 0.2, couleurPointMobile, codageSegmentDouble);
  AjouterCodageSegment(z, "m4", "D", "C", 0.2, couleurPointMobile, codageSegmentDouble);
}

// Le prisme à base hexagonale régulière de côté 3, en fuite selon A vers A1.
void FigurePrismeHexagone(Tzone* z) {
  // OA measures 3, from (-1, -1) to (-1, 2), and in a regular hexagon the radius equals the side.
  AjouterPointCache(z, "O", -1, -1);
  AjouterPointCache(z, "A", -1, 2);
  AjouterPointCache(z, "A1", 1.5, 4);
  const char* suite = "ABCDEF";
  // Each vertex is the previous one turned by 60 degrees about O, so the loop has to run in order:
  // B starts from A, and C needs B to exist.
  for (int k = 1; k < 6; ++k) {
    const std::string nom(1, suite[k]);
    AjouterRotation(z, nom, "O", std::string(1, suite[k - 1]), 60, 0, 0, clNoir);
    CacherObjet(z, nom);
  }
  for (const char* p : {"B", "E", "F"}) {
    const std::string nom = std::string(p) + "1";
    // The new point closes the parallelogram on A, A1 and p, so B1 is B moved by (2.5, 2), the
    // step from A to A1. C1 and D1 would lie behind the solid and are not created.
    AjouterQuatriemeSommet(z, nom, "A", "A1", p, 0, 0, clNoir);
    CacherObjet(z, nom);
  }
  AjouterPolygone(z, "p1", "B C D E E1 F1 A1 B1", couleurVertPaleCh12);
  ChangerRemplissage(z, "p1", remplissagePlein);
  AjouterPolygone(z, "p2", "B C D E E1 F1 A1 B1", clNoir);
  // The contour passes through neither A nor F, so the front edges that meet there, and the two
  // depth edges leaving them, are added one at a time.
  AjouterSegment(z, "B", "A", clNoir);
  AjouterSegment(z, "A", "F", clNoir);
  AjouterSegment(z, "F", "E", clNoir);
  AjouterSegment(z, "A", "A1", clNoir);
  AjouterSegment(z, "F", "F1", clNoir);
}

struct TprismeExo537 {
  double largeur, hauteur;
  // A row may give fewer than three lines: the missing entries become null pointers, and
  // EnonceExo537 stops at the first one.
  const char* lignes[3];
  // Given in the unit the question asks for. For the rhombus of side 3 m that is square dm, so 30
  // * 4 * 12 = 1440.
  double attendu;
  // Null for the questions put in words alone; EnonceExo537 then places no figure.
  void (*figure)(Tzone*);
  const char* solution[2];
};

const char* const debutQuestionExo537 = "Quelle est l'aire latérale en cm$02$1 d'un prisme";

const TprismeExo537 prismesExo537[] = {
    {35, 2.5, {"Calculer l'aire latérale du prisme ci$-contre."}, 96, FigurePrismeTriangle,
     {"Périmètre de base : 12 (3 + 4 + 5).", "Aire latérale : 96  (12 $* 8)."}},
    {35, 4.5, {debutQuestionExo537, "droit de hauteur 5,2 cm dont la base est un", "triangle équilatéral de côté 4 cm ?"},
     62.4, nullptr,
     {"Périmètre de base : 12 cm ( 4 + 4 + 4 ).", "Aire latérale : 62,4 cm$02$1  ( 12 $* 5,2 )."}},
    {35, 4.5, {debutQuestionExo537, "droit de hauteur 24 cm dont la base est un", "triangle équilatéral de côté 1,2 dm ?"},
     864, nullptr,
     {"Périmètre de base : 36 cm ( 12 + 12 + 12 ).", "Aire latérale : 864 cm$02$1  ( 36 $* 24 )."}},
    {35, 4.5, {debutQuestionExo537, "droit de hauteur 4,5 cm dont la base est un", "losange de côté 3,2 cm ?"}, 57.6,
     nullptr, {"Périmètre de base : 12,8 cm (3,2 $* 4).", "Aire latérale : 57,6 cm$02$1 ( 12,8 $* 4,5 )."}},
    {35, 4.5,
     {"Quelle est l'aire latérale en dm$02$1 d'un prisme", "droit de hauteur 12 dm dont la base est un",
      "losange de côté 3 m ?"},
     1440, nullptr, {"Périmètre de base : 120 dm (30 $* 4).", "Aire latérale : 1440 dm$02$1 ( 120 $* 12 )."}},
    {35, 4.5, {debutQuestionExo537, "droit de hauteur 20 cm dont la base est le", "polygone représenté ci$-contre ?"},
     364, FigurePentagone,
     {"Périmètre de base : 18,2 cm ( 3,8 + 2,4 + 4,1 + 4,1 + 3,8 ).", "Aire latérale : 364 cm$02$1 ( 18,2 $* 20 )."}},
    {37, 5.5,
     {"Ce prisme de hauteur 7 cm a pour base un", "hexagone dont tous les côtés mesurent 3 cm.",
      "Calculer l'aire latérale de ce prisme (en cm$02$1 )."},
     126, FigurePrismeHexagone,
     {"Périmètre de base : 18 cm ( 3 $* 6 ).", "Aire latérale : 126 cm$02$1 ( 18 $* 7 )."}},
};

void EnonceExo537(TdonneesCommunes& c) {
  // The count 7 matches the rows of prismesExo537 and has to follow them.
  DefinirExercice(c, "Aire latérale d'un prisme (divers)", 7, 3, 1125);
  const TprismeExo537& p = LigneDeTable(prismesExo537, c.question);
  if (p.figure) {
    // The figure has to be placed before the row's function is handed its zone to draw in.
    PlacerFigureEnonce(c);
    p.figure(c.zoneFigureEnonce);
  }
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, p.largeur, p.hauteur);
  // La dernière question espace ses lignes d'une demi-ligne de plus.
  const bool espacee = p.hauteur > 5;
  const double numeros[] = {2, espacee ? 3.5 : 3, espacee ? 5.0 : 4};
  for (int k = 0; k < 3 && p.lignes[k]; ++k) EcrireEnonce(c, p.lignes[k], numeros[k]);
  c.valeursAttendues[1] = p.attendu;
}

void SolutionExo537(TdonneesCommunes& c) {
  // The row is looked up again from c.question, so statement and solution agree as long as the
  // question number has not changed in between.
  const TprismeExo537& p = LigneDeTable(prismesExo537, c.question);
  EcrireLignesSolution(c, {{2.5, p.solution[0]}, {4, p.solution[1]}});
}

// ---------------------------------------------------------------- 538

struct TcylindreExo538 {
  const char* ligne2;
  const char* ligne4;
  // In the first four rows this is the factor in front of pi, 240 for 240 pi. In the last two it
  // is the decimal value rounded to a tenth: 38 pi is about 119.38, hence 119.4.
  double attendu;
  // Lignes 2,5, 4 et 5,5 de la solution ; nullptr : rien à cette ligne.
  const char* solution[3];
};

// Row order matters: EnonceExo538 treats the first four rows as exact and the rest as rounded, so
// adding an exact row means placing it before the rounded ones and raising the limit 4.
const TcylindreExo538 cylindresExo538[] = {
    {"Quelle est la valeur exacte en cm$02$1 de", "de rayon 6 cm et de hauteur 20 cm ?", 240,
     {"Périmètre de base : 2 $* $~p $* 6 = 12 $~p.", "Aire latérale en cm$02$1 : 12 $~p $* 20 = 240 $~p.", nullptr}},
    {"Quelle est la valeur exacte en cm$02$1 de", "de rayon 5,2 cm et de hauteur 30 mm ?", 31.2,
     {"Périmètre de base : 2 $* $~p $* 5,2 = 10,4 $~p.", "Hauteur : 30 mm = 3 cm.",
      "Aire latérale en cm$02$1 : 10,4 $~p $* 3 = 31,2 $~p."}},
    {"Quelle est la valeur exacte en m$02$1 de", "de diamètre 3,5 m et de hauteur 54 dm ?", 18.9,
     {"Périmètre de base : 2 $* $~p $* $F3,5;  2; = 3,5 $~p.", "Hauteur : 54 dm = 5,4 m.",
      "Aire latérale en m$02$1 : 3,5 $~p $* 5,4 = 18,9 $~p."}},
    {"Quelle est la valeur exacte en mm$02$1 de", "de diamètre 9 cm et de hauteur 35 mm ?", 3150,
     {"Rayon : 4,5 cm = 45 mm.", "Périmètre de base : 2 $* $~p $* 45 = 90 $~p.",
      "Aire latérale en mm$02$1 : 90 $~p $* 35 = 3150 $~p."}},
    {"Quelle est la valeur en cm$02$1, $LPtroncarr;arrondie; au dixième,", "rayon 7,4 cm et de hauteur 45 cm ?", 2092.3,
     {"Périmètre de base : 2 $* $~p $* 7,4 = 14,8 $~p.", "Aire latérale en cm$02$1 : 14,8 $~p $* 45 = 666 $~p.",
      "Arrondi au dixième : 2092,3"}},
    {"Quelle est la valeur en m$02$1, $LPtroncarr;arrondie; au dixième,", "diamètre 4 m et de hauteur 9,5 m ?", 119.4,
     {"Périmètre de base : 2 $* $~p $* $F4;2; = 4 $~p.", "Aire latérale en m$02$1 : 4 $~p $* 9,5 = 38 $~p.",
      "Arrondi au dixième : 119,4"}},
};

void EnonceExo538(TdonneesCommunes& c) {
  DefinirExercice(c, "Aire latérale d'un cylindre de révolution", 6, 3, 1130);
  const TcylindreExo538& k = LigneDeTable(cylindresExo538, c.question);
  const bool exacte = RangQuestion(c, 6) < 4;
  if (exacte) {
    UnChampReponse(c, typeReponseMultiplePi);
    EncadrerEnonce(c, 33, 4.5);
    EcrireEnonce(c, "l'aire latérale d'un cylindre de révolution", 3);
    EcrireEnonce(c, "Ecrire pi à la place de $~p. Exemple : 12 pi  pour 12 $~p.", 10);
  } else {
    // The calculator comes with the rounded questions, which need a value for pi; the exact ones
    // are answered as a multiple of it.
    AfficherCalculatrice(c);
    UnChampReponse(c, typeReponseDecimal);
    EncadrerEnonce(c, 39, 4.5);
    EcrireEnonce(c, "de l'aire latérale d'un cylindre de révolution de", 3);
  }
  EcrireLignesEnonce(c, {{2, k.ligne2}, {4, k.ligne4}});
  c.valeursAttendues[1] = k.attendu;
}

void SolutionExo538(TdonneesCommunes& c) {
  const TcylindreExo538& k = LigneDeTable(cylindresExo538, c.question);
  const double numeros[] = {2.5, 4, 5.5};
  // A null entry leaves its line blank and the loop goes on; the first row fills just two lines.
  for (int i = 0; i < 3; ++i)
    if (k.solution[i]) EcrireSolution(c, k.solution[i], numeros[i]);
}

// The null slot is the place of a validation function; both exercises leave it empty and supply an
// expected value instead.
const TexerciceChapitre lignes[] = {
    {537, 537, EnonceExo537, nullptr, SolutionExo537},
    {538, 538, EnonceExo538, nullptr, SolutionExo538},
};

}  // namespace

const TgroupeExercices exercicesAireLateraleCh12 = lignes;
