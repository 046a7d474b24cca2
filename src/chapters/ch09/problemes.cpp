// Chapitre 9, « Problèmes » : six petits problèmes de calcul d'angle sur des
// figures tirées au hasard (la réponse tapée, jugée par la vérification par
// défaut), puis deux constructions : un triangle isocèle dans un
// parallélogramme et un rectangle avec un rapporteur.
#include <cmath>
#include <initializer_list>
#include <string>

#include "chapters/ch09/exo5ch09.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"

namespace {

// ---------------------------------------------------------------- petits problèmes

double& Donnee(TdonneesCommunes& c, int k) { return c.zoneFigureEnonce->reels[k]; }
// Values are formatted with a decimal comma, for the figure labels and the solution sentences
// alike.
std::string Degres(double x) { return ReelEnTexteVirgule(x) + "°"; }

// Un point construit (rotation, intersection) : sans son carré, son étiquette gardée.
void SansCarre(Tzone* z, const char* nom) { ChangerEpaisseur(z, nom, 0); }
// The rotation keeps the distance to the centre, and the figures rely on that to get equal sides:
// a point turned around B stays as far from B as the one it came from.
void Tourner(Tzone* z, const char* nom, const char* centre, const char* point, double angle, double dx, double dy) {
  AjouterRotation(z, nom, centre, point, angle, dx, dy, clNoir);
  SansCarre(z, nom);
}
// Both lines must already exist under the names given, parentheses included, such as "(BA1)".
void Couper(Tzone* z, const char* nom, const char* droite1, const char* droite2, double dx, double dy) {
  AjouterIntersection(z, nom, droite1, droite2, dx, dy, clNoir);
  SansCarre(z, nom);
}

// Une droite de construction, cachée.
void DroiteCachee(Tzone* z, const char* a, const char* b) {
  AjouterDroite(z, a, b, clNoir, styleTraitPlein, 1);
  // The name is rebuilt from the two points in the order received, so callers must cite the line
  // in that same order: DroiteCachee(z, "B", "A1") is later used as "(BA1)".
  CacherObjet(z, "(" + std::string(a) + b + ")");
}

// Un texte bleu posé sur un sommet : une mesure donnée, ou « x ».
void Ecrire(Tzone* z, const std::string& texte, const char* sommet, double dx, double dy) {
  // The position is read from the vertex at the moment of the call, so the vertex has to be built
  // first. The text itself serves as the name of the new point.
  AjouterPetitPoint(z, texte, clBleu, AbscisseObjet(z, sommet), OrdonneeObjet(z, sommet), dx, dy);
}

// L'arc bleu de l'angle au sommet, de la demi-droite vers a à celle vers b
// dans le sens direct.
void Arc(Tzone* z, const char* nom, const char* sommet, const char* a, const char* b, double rayon) {
  AjouterCodageAngle(z, nom, sommet, a, b, rayon, clBleu, codageAngleArc);
}

// The defaults give the double blue mark. Sides bearing the same mark are read as equal, so a
// figure with two families of equal sides must pass another type, as 385 does.
void Codage(Tzone* z, const char* nom, const char* a, const char* b, double taille = 0.3,
            TCouleur couleur = clBleu, int type = codageSegmentDouble) {
  AjouterCodageSegment(z, nom, a, b, taille, couleur, type);
}

void Segments(Tzone* z, std::initializer_list<const char*> extremites) {
  // Just the first two characters of each string are used, so this works for points with
  // one-letter names: "BA" draws [BA].
  for (const char* s : extremites) AjouterSegment(z, std::string(1, s[0]), std::string(1, s[1]), clNoir);
}

// 380 : un triangle et la parallèle (CD) à (BA).
void FigureExo380(Tzone* z, const double* r) {
  // [BA] is horizontal and 8 long. A1 and B1 give the directions of the other two sides, at r[1]
  // from B and r[2] from A, and the triangle closes at C with the remaining angle r[3].
  AjouterPetitPoint(z, "B", clNoir, -4, -3, -1.2, 0);
  AjouterPetitPoint(z, "A", clNoir, 4, -3, 0.3, 0);
  AjouterRotation(z, "A1", "B", "A", r[1], 0, 0, clNoir);
  AjouterRotation(z, "B1", "A", "B", -r[2], 0, 0, clNoir);
  CacherObjet(z, "A1");
  CacherObjet(z, "B1");
  DroiteCachee(z, "B", "A1");
  DroiteCachee(z, "A", "B1");
  Couper(z, "C", "(BA1)", "(AB1)", -0.4, -1.3);
  // D takes the height of C, which makes (CD) parallel to the horizontal (BA). The angle from [CA)
  // to [CD) is then alternate to the one at A and equals r[2]. It must be built after C.
  AjouterPetitPoint(z, "D", clNoir, 4, OrdonneeObjet(z, "C"), 0.3, -0.5);
  Arc(z, "m1", "B", "A", "C", 0.5);
  Arc(z, "m2", "C", "B", "A", 0.5);
  Arc(z, "m3", "C", "A", "D", 0.5);
  Segments(z, {"BA", "BC", "CA", "CD"});
  Ecrire(z, Degres(r[1]), "B", 2, -1.1);
  // r[1] and r[3] are printed but r[2] is not, since it is the answer.
  Ecrire(z, Degres(r[3]), "C", -1, 1.3);
  Ecrire(z, "x", "C", 2, -0.1);
}

// 381 : un triangle et l'angle extérieur en C.
void FigureExo381(Tzone* z, const double* r) {
  AjouterPetitPoint(z, "B", clNoir, -4, -3, -1.2, 0);
  AjouterPetitPoint(z, "A", clNoir, 4, -3, 0.3, 0);
  // D is 8 from B, like A, which puts it beyond C on the same half-line. With r[1] = 55 and r[2] =
  // 35, BC is about 4.6, so [CD) exists to carry the exterior angle.
  Tourner(z, "D", "B", "A", r[1], 0.3, -1);
  AjouterRotation(z, "B1", "A", "B", -r[2], 0, 0, clNoir);
  CacherObjet(z, "B1");
  DroiteCachee(z, "B", "D");
  DroiteCachee(z, "A", "B1");
  Couper(z, "C", "(BD)", "(AB1)", -1.2, -1);
  Arc(z, "m1", "B", "A", "C", 0.5);
  Arc(z, "m2", "A", "C", "B", 0.5);
  Arc(z, "m3", "C", "A", "D", 0.5);
  Segments(z, {"BA", "CA", "BD"});
  Ecrire(z, Degres(r[1]), "B", 2, -1.1);
  // The label is the exterior angle r[4], not the angle r[3] of the triangle. With 55 and 35, the
  // figure shows 90 and the pupil finds 35.
  Ecrire(z, Degres(r[4]), "C", 2, -0.5);
  Ecrire(z, "x", "A", -3.2, -1.1);
}

// 382 : (CD) parallèle à (BA) et CB = CD.
void FigureExo382(Tzone* z, const double* r) {
  AjouterPetitPoint(z, "B", clNoir, -4, -3, -1.2, 0);
  AjouterPetitPoint(z, "A", clNoir, 4, -3, 0.3, 0);
  Tourner(z, "D", "B", "A", r[1], 0.3, -0.8);
  // C has to satisfy two conditions, each turned into a line: the perpendicular to (BD) through
  // its midpoint gives CB = CD, and the parallel to (BA) through D gives the second condition. C
  // is their intersection.
  AjouterMilieu(z, "I", "B", "D", 0, 0, clNoir);
  CacherObjet(z, "I");
  DroiteCachee(z, "B", "D");
  AjouterPerpendiculaire(z, "d1", "I", "(BD)", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "d1");
  // D1 completes a parallelogram on A, B and D, so (DD1) is parallel to (AB).
  AjouterQuatriemeSommet(z, "D1", "A", "B", "D", 0, 0, clNoir);
  CacherObjet(z, "D1");
  DroiteCachee(z, "D", "D1");
  Couper(z, "C", "(DD1)", "d1", -0.6, -1.3);
  Codage(z, "m4", "B", "C");
  Codage(z, "m5", "C", "D");
  Arc(z, "m1", "B", "A", "D", 0.8);
  Arc(z, "m2", "C", "B", "D", 0.6);
  Segments(z, {"BA", "BC", "BD", "CD"});
  Ecrire(z, Degres(r[1]), "B", 3, -1.1);
  Ecrire(z, "x", "C", 1, 0.7);
}

// 383 : BA = BC = CD, A, B et D alignés.
void FigureExo383(Tzone* z, const double* r) {
  AjouterPetitPoint(z, "A", clNoir, -4, -3, -1.2, 0);
  AjouterPetitPoint(z, "B", clNoir, 0, -3, -0.4, 0.2);
  // Turning A by -r[1] around B gives BC = BA = 4, and turning B around C gives CD = CB. With r[1]
  // = 110, [BC) rises at 70° and r[3] = 40 sends [CD) down at 70° on the other side, so D comes
  // back onto (AB) without being forced there.
  Tourner(z, "C", "B", "A", -r[1], -0.4, -1.3);
  Tourner(z, "D", "C", "B", r[3], 0.3, 0);
  Codage(z, "m3", "A", "B");
  Codage(z, "m4", "B", "C");
  Codage(z, "m5", "C", "D");
  Arc(z, "m1", "A", "B", "C", 0.8);
  Arc(z, "m2", "C", "B", "D", 0.8);
  Segments(z, {"AD", "BC", "AC", "CD"});
  Ecrire(z, "x", "A", 3, -1.1);
  Ecrire(z, Degres(r[3]), "C", -1, 1.5);
}

// 384 : BA = BD = BC et (DC) parallèle à (AB).
void FigureExo384(Tzone* z, const double* r, double x) {
  AjouterPetitPoint(z, "A", clNoir, -4, 1, -1.2, -0.5);
  AjouterPetitPoint(z, "B", clNoir, 0, 1, -0.4, -1.3);
  // With r[1] = 70, r[2] = 40 and x = 100: D lies in direction 180 + 40 = 220° from B and C in
  // direction 320°. Both are 4 from B and equally low, so (DC) is parallel to (AB). A different x
  // would break this parallelism.
  Tourner(z, "D", "B", "A", r[2], -1.2, 0);
  Tourner(z, "C", "B", "D", x, 0.3, 0);
  Codage(z, "m3", "B", "C");
  Codage(z, "m4", "D", "B");
  Codage(z, "m5", "A", "B");
  Arc(z, "m1", "A", "D", "B", 0.6);
  Arc(z, "m2", "B", "D", "C", 0.6);
  Segments(z, {"BA", "BC", "BD", "CD", "AD"});
  AjouterPetitPoint(z, Degres(r[1]), clBleu, -4, 1.2, 1.3, 0.8);
  Ecrire(z, "x", "B", -0.5, 1);
}

// 385 : deux triangles isocèles DFE et BCD, et le triangle ACE.
void FigureExo385(Tzone* z, const double* r) {
  AjouterPetitPoint(z, "D", clNoir, -1, -3.5, -0.4, 0.2);
  AjouterPetitPoint(z, "E", clNoir, 3, -3.5, 0.3, 0);
  // Two isosceles triangles share D: DF = DE = 4 by rotation, then DB = 2 because B comes from I,
  // the midpoint of [DF], and BC = BD.
  Tourner(z, "F", "D", "E", r[3], 0.3, -0.8);
  AjouterMilieu(z, "I", "D", "F", 0, 0, clNoir);
  CacherObjet(z, "I");
  Tourner(z, "B", "D", "I", r[4], -1.2, -0.8);
  // With r[1] = 70 and r[2] = 60, r[3] = 40 and r[4] = 80, so [DB) points at 120°. The turn of
  // -r[5] = -60° then brings C back down to the height of D, which keeps C, D and E aligned as the
  // statement says.
  Tourner(z, "C", "B", "D", -r[5], -1.2, 0);
  DroiteCachee(z, "C", "B");
  DroiteCachee(z, "E", "F");
  Couper(z, "A", "(CB)", "(EF)", -0.4, -1.3);
  Codage(z, "m3", "C", "B", 0.22);
  Codage(z, "m4", "B", "D", 0.22);
  // The lime cross sets DE = DF apart from BC = BD, whose lengths differ: 4 against 2.
  Codage(z, "m5", "D", "E", 0.3, clLime, codageSegmentCroix);
  Codage(z, "m6", "D", "F", 0.3, clLime, codageSegmentCroix);
  Arc(z, "m1", "E", "F", "D", 0.7);
  Arc(z, "m2", "D", "F", "B", 0.7);
  Arc(z, "m7", "A", "C", "E", 0.7);
  Segments(z, {"AC", "EC", "AE", "BD", "FD"});
  Ecrire(z, "x", "A", -0.5, 1.5);
  Ecrire(z, Degres(r[1]), "E", -5, -1.1);
  Ecrire(z, Degres(r[4]), "D", -1, -2.5);
}

// Les tirages de l'exercice dans r[1] à r[5], gardés dans reels[1] à reels[5]
// pour la solution ; rend x.
double TirerExo380(TdonneesCommunes& c, double (&r)[6]) {
  double x = 0;
  switch (c.exercice) {
    case 380:
      r[1] = 50 + Hasard(15);
      r[2] = 45 + Hasard(15);
      r[3] = 180 - r[1] - r[2];
      x = r[2];
      break;
    case 381:
      r[1] = 50 + Hasard(15);
      r[2] = 30 + Hasard(15);
      r[3] = 180 - r[1] - r[2];
      r[4] = 180 - r[3];
      x = r[2];
      break;
    case 382:
      r[1] = 30 + Hasard(15);
      x = 180 - 2 * r[1];
      break;
    case 383:
      // An angle above 90 is needed here: r[3] equals 2 * r[1] - 180, which would otherwise be
      // zero or negative. With r[1] = 110, r[2] = 70, r[3] = 40 and x = 35.
      r[1] = 100 + Hasard(20);
      r[2] = 180 - r[1];
      r[3] = 180 - 2 * r[2];
      x = (180 - r[1]) / 2;
      break;
    case 384:
      r[1] = 65 + Hasard(15);
      r[2] = 180 - 2 * r[1];
      x = 180 - 2 * r[2];
      break;
    default:
      // r[1] and r[2] are the angles at E and C of triangle ACE; the others follow from them. For
      // 70 and 60: r[3] = 40, r[4] = 180 - 60 - 40 = 80, r[5] = 60 and x = 50.
      r[1] = 65 + Hasard(10);
      r[2] = 50 + Hasard(15);
      r[3] = 180 - 2 * r[1];
      r[4] = 180 - r[2] - r[3];
      r[5] = 180 - 2 * r[2];
      x = 180 - r[1] - r[2];
      break;
  }
  // Values an exercise does not set are copied as the zeros r was initialised with.
  for (int k = 1; k <= 5; ++k) Donnee(c, k) = r[k];
  return x;
}

struct TproblemeExo380 {
  double largeurCadre, hauteurCadre;
  const char* lignes[3];  // lignes 2, 3 et 4 de l'énoncé, avant « Calculer x. »
};

// The rank is the exercise number minus 380, so the order of the rows matters. Lines left out of a
// row are null pointers, which the statement skips.
const TproblemeExo380 problemesExo380[] = {
    {33, 3.5, {"Les droites (BA) et (CD) sont parallèles."}},
    {28, 3.5, {"Les points B, C et D sont alignés."}},
    {33, 3.5, {"Les droites (BA) et (CD) sont parallèles."}},
    {28, 3.5, {"Les points A, B et D sont alignés."}},
    {33, 3.5, {"Les droites (AB) et (DC) sont parallèles."}},
    {28, 5.5,
     {"Les points A, B et C sont alignés.", "Les points A, F et E sont alignés.",
      "Les points C, D et E sont alignés."}},
};

void EnonceExo380(TdonneesCommunes& c) {
  const int rang = c.exercice - 380;
  // This guards the table access below; outside 380 to 385 nothing is set up.
  if (rang < 0 || rang > 5) return;
  const TproblemeExo380& p = problemesExo380[rang];
  DefinirExercice(c, "Petits problèmes de calcul - exercice " + ReelEnTexte(rang + 1), 1, c.exercice == 385 ? 5 : 3);
  UnChampReponse(c, typeReponseDecimal);
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, p.largeurCadre, p.hauteurCadre);
  // ligne moves down by one for each line actually written, so "Calculer x." comes right after the
  // last: at 3 with a single line, at 5 for exercise 385, whose frame is taller for that reason.
  double ligne = 2;
  for (const char* l : p.lignes)
    if (l) EcrireEnonce(c, l, ligne++);
  EcrireEnonce(c, "Calculer x.", ligne);
  EcrireRemarqueHasard(c, 10);

  double r[6] = {};
  // The draw comes after PlacerFigureEnonce, as it writes into the zone, and before the figure,
  // which is built from the same r. Figure, expected value and solution thus agree.
  const double x = TirerExo380(c, r);
  c.valeursAttendues[1] = x;
  c.texteSolution = "";
  Tzone* z = c.zoneFigureEnonce;
  switch (c.exercice) {
    case 380: FigureExo380(z, r); break;
    case 381: FigureExo381(z, r); break;
    case 382: FigureExo382(z, r); break;
    case 383: FigureExo383(z, r); break;
    case 384: FigureExo384(z, r, x); break;
    default: FigureExo385(z, r); break;
  }
}

void SolutionExo380(TdonneesCommunes& c) {
  // The solution rereads the stored values instead of drawing again, otherwise its numbers would
  // not match the figure on screen.
  auto r = [&](int k) { return Degres(Donnee(c, k)); };
  const std::string x = Degres(c.valeursAttendues[1]);
  switch (c.exercice) {
    case 380:
      return EcrireLignesSolution(
          c, {{2.5, "Les droites (BA) et (CD) sont parallèles, donc les angles"},
              {4, "alternes$-internes $3DCA$N et $3BAC$N sont égaux."},
              {5.5, "Or dans le triangle BAC, on a : $3BAC$N = 180° - " + r(1) + " - " + r(3) + " = " + x},
              {7, "Donc x = " + x}});
    case 381:
      return EcrireLignesSolution(
          c, {{2.5, "Les angles $3BCA$N et $3ACD$N sont adjacents supplémentaires."},
              {4, "Donc $3BCA$N = 180° - $3ACD$N  = 180° - " + r(4) + " = " + r(3)},
              {5.5, "Dans le triangle ABC, on a : x = 180° - " + r(1) + " - " + r(3) + " = " + x}});
    case 382:
      return EcrireLignesSolution(
          c, {{2.5, "Les droites (BA) et (CD) sont parallèles, donc les angles"},
              {4, "alternes$-internes $3ABD$N et $3BDC$N sont égaux : $3BDC$N = " + r(1) + "."},
              {5.5, "Dans le triangle BCD isocèle en C, on a : x = 180° - 2 $* " + r(1) + " = " + x}});
    case 383:
      return EcrireLignesSolution(
          c, {{2.5, "Dans le triangle BCD isocèle en C, on a : $3CBD$N = (180° - " + r(3) + ") : 2 = " + r(2)},
              {4, "Les angles $3ABC$N et $3CBD$N sont adjacents supplémentaires : $3ABC$N = 180° - " + r(2) +
                      " = " + r(1)},
              {5.5, "Dans le triangle ABC isocèle en B, on a : x = (180° - " + r(1) + ") : 2 = " + x}});
    case 384:
      return EcrireLignesSolution(
          c, {{2.5, "Dans le triangle ABD isocèle en B, on a : $3ABD$N = 180° - 2 $* " + r(1) + " = " + r(2)},
              {4, "Les droites (AB) et (DC) sont parallèles, donc les angles"},
              {5.5, "alternes$-internes $3ABD$N et $3BDC$N sont égaux : $3BDC$N = " + r(2) + "."},
              {7, "Dans le triangle BCD isocèle en B, on a : x = 180° - 2 $* " + r(2) + " = " + x}});
    case 385:
      return EcrireLignesSolution(
          c, {{2.5, "Dans le triangle DFE isocèle en D, on a : $3FDE$N = 180° - 2 $* " + r(1) + " = " + r(3)},
              {4, "L'angle $3EDC$N est plat : $3CDB$N = 180° - " + r(3) + " - " + r(4) + " = " + r(2)},
              {7, "Dans le triangle ACE, on a : x = 180° - " + r(1) + " - " + r(2) + " = " + x}});
    default:
      return AfficherTexteSolution(c);
  }
}

// ---------------------------------------------------------------- constructions

// Une construction d'une question de 5 points, réponse « acceptée », avec son
// cadre et les lignes 2 à 4 de son énoncé.
void PoserConstruction(TdonneesCommunes& c, const char* titre, double largeurCadre, const char* const (&lignes)[3]) {
  DefinirExercice(c, titre, 1, 5);
  c.reponseAcceptee = true;
  c.texteSolution = "";
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, largeurCadre, 4.5);
  for (int k = 0; k < 3; ++k) EcrireEnonce(c, lignes[k], k + 2);
}

// 386 : le triangle DAM est isocèle en D quand (AM) partage l'angle en A en
// deux angles égaux (alternes-internes avec les parallèles (AB) et (DC)).

void EnonceExo386(TdonneesCommunes& c) {
  PoserConstruction(c, "Construire un triangle isocèle dans un parallélogramme", 42,
                    {"ABCD est un parallélogramme partiellement masqué.",
                     "Placer le point M sur le segment [DC] de façon que", "le triangle DAM soit isocèle en D."});
  ImposerOutil(c, typeOutilRapporteur);
  Tzone* z = c.zoneFigureEnonce;
  z->outils[1].rayon = 4.0;
  AjouterPoint(z, "A", clNoir, -2.5, -3.5, -1.2, 0);
  AjouterPoint(z, "B", clNoir, 4, -3.5, 0.3, 0);
  // AD is 0.9 * 6.5 = 5.85 and $3DAB$N is 100°. D falls near (-3.52, 2.26) and C near (2.98,
  // 2.26). DM = 5.85 then puts the right M near x = 2.33, inside [DC]; a larger ratio or angle
  // should be checked against this.
  AjouterSimilitude(z, "D", "A", "B", 100, 0.9, -1.2, -1, clNoir);
  AjouterQuatriemeSommet(z, "C", "A", "B", "D", 0.3, -1, clNoir);
  // The edge of the mask is one fifth of the way from the abscissa of D to that of A, about -3.31.
  // It lies to the right of D, so the vertex is covered and DA cannot simply be carried over to
  // [DC].
  z->reels[1] = 0.8 * AbscisseObjet(z, "D") + 0.2 * AbscisseObjet(z, "A");
  z->reels[2] = OrdonneeObjet(z, "D");
  AjouterPolygone(z, "p2", "A B C D", clNoir);
  AjouterDemiPlan(z, "m1", demiPlanGauche, z->reels[1], couleurGrisClair);
  CacherObjet(z, "D");
  // The lowest and highest ordinates are both that of D, so M slides along (DC) alone. Its
  // abscissa runs from the edge of the mask to C, which keeps it out of the masked strip.
  AjouterPointGrille(z, "M", clBleu, 0, z->reels[2], z->reels[1], AbscisseObjet(z, "C"), 0.001, z->reels[2],
                     z->reels[2], 1, -0.4, -1.3);
  PlacerOutil(z, 1, "A", "B");
  // The position is locked but, unlike in 387, the orientation is not.
  z->outils[1].positionFixe = true;
  DefinirAimants(z, "A");
}

// Les deux premières lignes de la vérification et de la solution.
void EcrireParalleles386(TdonneesCommunes& c) {
  // These lines end at height 4; both callers carry on at 5.5 and 7.
  EcrireSolution(c,
                 "Dans le parallélogramme ABCD, les droites parallèles (AB) et (DC) sont coupées par la sécante (AM)",
                 2.5);
  EcrireSolution(c, "selon deux angles alternes$-internes égaux : $3MAB$1 = $3AMD$1.", 4);
}

void ValiderExo386(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // Lengths are not measured. $3MAB$N equals $3AMD$N because (AB) and (DC) are parallel, so
  // equality with $3DAM$N gives two equal angles in DAM, hence DA = DM. With 100° at A, the right
  // M gives 50° on each side.
  if (std::fabs(MesurerAngle(z, "D", "A", "M") - MesurerAngle(z, "M", "A", "B")) < toleranceAngleCh09)
    return AccepterReponse(c);
  EcrireParalleles386(c);
  EcrireSolution(c, "Or les angles $3DAM$1 et $3MAB$1 n'ont pas la même mesure.", 5.5);
  EcrireSolution(c,
                 "Donc les angles $3DAM$1 et $3DMA$1 n'ont pas non plus la même mesure et DAM n'est pas isocèle en D.",
                 7);
  AfficherFaux(c);
}

void SolutionExo386(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // The mask is lifted and D shown, so that the complete parallelogram and the three angles the
  // text compares can be seen.
  CacherObjet(z, "m1");
  MontrerObjet(z, "D");
  AjouterCodageAngle(z, "m2", "A", "M", "D", 0.8, clLime, codageAngleSecteur);
  AjouterCodageAngle(z, "m3", "A", "B", "M", 0.8, clLime, codageAngleSecteur);
  AjouterCodageAngle(z, "m4", "M", "D", "A", 0.8, clLime, codageAngleSecteur);
  AjouterPolygone(z, "p2", "A B C D", clNoir);
  AjouterSegment(z, "A", "M", clNoir);
  EcrireParalleles386(c);
  EcrireSolution(c, "Le triangle AMD sera isocèle en D si on a : $3AMD$1 = $3MAD$1.", 5.5);
  EcrireSolution(c, "M doit donc être placé de façon que : $3DAM$1 = $3MAB$1.", 7);
}

// 387 : un rectangle de diagonales 8 qui font 28° avec un côté, la règle et
// le rapporteur centrés sur l'origine.
void EnonceExo387(TdonneesCommunes& c) {
  PoserConstruction(c, "Construire un rectangle avec un rapporteur", 42.5,
                    {"Placer les sommets du quadrilatère de façon à obtenir",
                     "un rectangle tel que : une diagonale mesure 8 et forme",
                     "avec au moins un côté un angle de 28°."});
  ImposerDeuxOutils(c, typeOutilRegleGraduee, typeOutilRapporteur);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "O", clNoir, 0, 0, 0, 0);
  AjouterPoint(z, "E", clNoir, 5, 0, 0, 0);
  CacherObjet(z, "O");
  CacherObjet(z, "E");
  // Tools 1 and 2 are the graduated ruler and the protractor, in the order passed to
  // ImposerDeuxOutils. Both are laid along [OE) and locked, which leaves the four vertices to be
  // moved.
  for (int k = 1; k <= 2; ++k) {
    PlacerOutil(z, k, "O", "E");
    z->outils[k].positionFixe = true;
    z->outils[k].orientationFixe = true;
  }
  z->outils[2].rayon = 4.6;
  const struct {
    const char* nom;
    double x, y;
  } sommets[] = {{"A", -2, -1}, {"B", -1, 2}, {"C", 2, 2}, {"D", 2, -3}};
  for (const auto& s : sommets) {
    AjouterPointLibre(z, s.nom, clBleu, s.x, s.y);
    // The labels are emptied but the names A to D stay in use for the polygon, the midpoints and
    // the validation.
    ChangerEtiquette(z, s.nom, "");
  }
  AjouterPolygone(z, "p1", "A B C D", clBleu);
  AjouterMilieu(z, "I", "A", "C", 0, 0, clNoir);
  AjouterMilieu(z, "J", "B", "D", 0, 0, clNoir);
  CacherObjet(z, "I");
  CacherObjet(z, "J");
}

bool DiagonaleVaut387(const Tzone* z, const char* a, const char* b) {
  // The bounds are strict: a length between 7.8 and 8.2 passes.
  return std::fabs(DistancePoints(z, a, b) - 8) < 0.2;
}

bool AngleVaut387(const Tzone* z, const char* a, const char* o, const char* b) {
  return std::fabs(MesurerAngle(z, a, o, b) - 28) < toleranceAngleCh09;
}

void ValiderExo387(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  const char* faute = nullptr;
  const char* conseil = nullptr;
  // The tests follow the proof, and the first failure decides the message: a common midpoint makes
  // a parallelogram, diagonals of equal length make it a rectangle, and just then does the 28°
  // angle mean something.
  if (DistancePoints(z, "I", "J") >= 0.15) {
    faute = "Les diagonales du quadrilatère n'ont pas le même milieu, donc ce n'est pas un rectangle.";
    conseil = "Conseil : utiliser le centre du rapporteur comme le milieu des diagonales.";
  } else if (!DiagonaleVaut387(z, "A", "C") || !DiagonaleVaut387(z, "B", "D")) {
    faute = "Les diagonales du quadrilatère n'ont pas la même longueur 8.";
    conseil = "Conseil : utiliser le rayon du rapporteur et les graduations de la règle.";
  } else if (!AngleVaut387(z, "C", "A", "D") && !AngleVaut387(z, "C", "A", "B")) {
    faute = "Aucun côté ne forme avec une diagonale un angle de 28°.";
    conseil = "Conseil : utiliser l'angle entre les diagonales et la somme des angles d'un triangle.";
  }
  if (!faute) return AccepterReponse(c);
  EcrireSolution(c, faute, 2.5);
  EcrireSolution(c, conseil, 4);
  AfficherFaux(c);
}

void SolutionExo387(TdonneesCommunes& c) {
  EcrireLignesSolution(
      c, {{2.5, "Les diagonales ont le même milieu donc le quadrilatère est un parallélogramme."},
          {4, "Les diagonales de ce parallélogramme ont la même longueur 8, donc c'est un rectangle."},
          {5.5, "Les demi$-diagonales forment avec un côté un triangle isocèle : 180° - 2 * 28° = 124°."},
          {7, "Les diagonales forment un angle de 124°, donc une diagonale forme avec un côté un angle de 28°."}});
}

// One row covers 380 to 385, whose functions tell the exercises apart through c.exercice.
const TexerciceChapitre lignes[] = {
    {380, 385, EnonceExo380, nullptr, SolutionExo380},
    {386, 386, EnonceExo386, ValiderExo386, SolutionExo386},
    {387, 387, EnonceExo387, ValiderExo387, SolutionExo387},
};

}  // namespace

const TgroupeExercices exercicesProblemesCh09 = lignes;
