// Chapitre 8 : du parallélogramme au losange ou au rectangle (333, 334). La
// diagonale [AB] et le centre O sont fixes ; l'élève fait glisser M sur la
// droite verte, N le suit (symétrique de M par rapport à O), jusqu'à ce que
// les diagonales de AMBN soient perpendiculaires ou de même longueur.
#include <string>

#include "chapters/ch08/exo5ch08.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Sets up, judges and solves two exercises that share one figure and differ by a
// TtransformationCh08 record. PoserTransformation makes O the middle of both [AB] and [MN], which
// keeps AMBN a parallelogram wherever M goes. The validators can therefore compare half-diagonals
// only, from O to A and from O to M, and pass the verdict to JugerTransformation. The solution
// functions reveal [MN], so they need the objects created by the statement function.
constexpr int coursParallelogrammeAuxParticuliers = 1080;

// Ce qui distingue les deux exercices.
struct TtransformationCh08 {
  const char* titre;
  int outil;
  double largeur;
  const char* ligne3;
  const char* pasDiagonales;
  const char* pasForme;
};

const TtransformationCh08 losange = {
    "Du parallélogramme au losange", typeOutilEquerre, 42.5,
    "parallélogramme AMBN de centre O soit un losange.",
    "Les diagonales du parallélogramme AMBN ne sont pas perpendiculaires.",
    "Donc ce parallélogramme n'est pas un losange."};
const TtransformationCh08 rectangle = {
    "Du parallélogramme au rectangle", typeOutilCompas, 43.5,
    "parallélogramme AMBN de centre O soit un rectangle.",
    "Les diagonales du parallélogramme AMBN n'ont pas la même longueur.",
    "Donc ce parallélogramme n'est pas un rectangle."};

void PoserTransformation(TdonneesCommunes& c, const TtransformationCh08& t) {
  DefinirExercice(c, t.titre, 1, 3, coursParallelogrammeAuxParticuliers);
  c.reponseAcceptee = true;
  EncadrerEnonce(c, t.largeur, 3.5);
  PlacerFigureEnonce(c);
  ImposerOutil(c, t.outil);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "A", clNoir, -4, 1, -1.3, -0.3);
  AjouterPoint(z, "B", clNoir, 4, -1, 0.5, -0.3);
  AjouterPoint(z, "O", clNoir, 0, 0, 0.5, -0.2);
  // La droite verte, y = -3 : M n'en sort pas.
  AjouterPoint(z, "N1", clNoir, -4.5, -3, 0, 0);
  AjouterPoint(z, "N2", clNoir, 4.5, -3, 0, 0);
  CacherObjet(z, "N1");
  CacherObjet(z, "N2");
  AjouterDroite(z, "N1", "N2", clLime, 1, 1);
  // M starts at (-4, -3) and moves in steps of 0.01. Both goals lie in its range: OA.OM = -4x - 3
  // is zero at x = -0.75, and OM = OA = √17 at x = ±√8, about ±2.83. Moving A, B or the line means
  // checking this again.
  AjouterPointGrille(z, "M", clBleu, -4, -3, -4.5, 3.5, 0.01, -3, -3, 1, -0.4, -1.2);
  // With O given twice, the fourth vertex is the mirror image of M through O: M at (-4, -3) puts N
  // at (4, 3).
  AjouterQuatriemeSommet(z, "N", "M", "O", "O", -0.4, 0.1, clBleu);
  // The order A, M, B, N makes [AB] and [MN] diagonals, not sides.
  AjouterPolygone(z, "p2", "A M B N", clBleu);
  AjouterSegment(z, "A", "B", clNoir);
  AjouterSegment(z, "M", "N", clBleu);
  CacherObjet(z, "[MN]");
  EcrireEnonce(c, "Placer le point M sur la droite verte de façon que le", 2);
  EcrireEnonce(c, t.ligne3, 3);
  DefinirAimants(z, "A B O M N");
}

// La condition (drapeau 1) ; fausse, les deux lignes qui disent pourquoi.
void JugerTransformation(TdonneesCommunes& c, const TtransformationCh08& t, bool juste) {
  c.zoneFigureEnonce->drapeaux[1] = juste ? 1 : 0;
  if (juste) return AccepterReponse(c);
  AjouterLigneSolution(c, t.pasDiagonales);
  AjouterLigneSolution(c, t.pasForme);
  AfficherFaux(c);
}

void EnonceExo333(TdonneesCommunes& c) {
  PoserTransformation(c, losange);
  Tzone* z = c.zoneFigureEnonce;
  AjouterAngleDroit(z, "m2", "O", "A", "M", 0.5, clRouge, 0);
  CacherObjet(z, "m2");
}

void ValiderExo333(TdonneesCommunes& c) {
  JugerTransformation(c, losange, AngleDroitCh08(c.zoneFigureEnonce, "A", "O", "M"));
}

void SolutionExo333(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  MontrerObjet(z, "m2");
  MontrerObjet(z, "[MN]");
  EcrireSolution(c, "Les diagonales du parallélogramme AMBN sont perpendiculaires.", 3);
  EcrireSolution(c, "Donc ce parallélogramme est un losange.", 4.5);
}

void EnonceExo334(TdonneesCommunes& c) { PoserTransformation(c, rectangle); }

void ValiderExo334(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // M moves in steps of 0.01 and √8 is irrational, so strict equality could not be reached: the
  // nearest step, x = 2.83, gives OM ≈ 4.124 against OA ≈ 4.123.
  JugerTransformation(c, rectangle, LongueursEgalesCh08(z, "A", "O", "M", "O", 0.12));
}

// Les quatre demi-diagonales codées égales.
void SolutionExo334(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  MontrerObjet(z, "[MN]");
  const char* codages[][3] = {{"m2", "A", "O"}, {"m3", "O", "B"}, {"m4", "N", "O"}, {"m5", "O", "M"}};
  for (const auto& m : codages) AjouterCodageSegment(z, m[0], m[1], m[2], 0.3, clBleu, codageSegmentDouble);
  EcrireSolution(c, "Les diagonales du parallélogramme AMBN ont la même longueur.", 3);
  EcrireSolution(c, "Donc ce parallélogramme est un rectangle.", 4.5);
}

const TexerciceChapitre lignes[] = {
    {333, 333, EnonceExo333, ValiderExo333, SolutionExo333},
    {334, 334, EnonceExo334, ValiderExo334, SolutionExo334},
};

}  // namespace

const TgroupeExercices exercicesTransformationsCh08 = lignes;
