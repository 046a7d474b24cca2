// Chapitre 8, « Parallélogramme et centre de symétrie » : un parallélogramme
// tiré au hasard dont le bas (C et D) est masqué ; l'élève mesure ce qu'il
// voit et en déduit, par la symétrie de centre O, des longueurs (319) ou des
// angles (320). La vérification est celle des champs tapés.
#include <string>

#include "chapters/ch08/exo5ch08.h"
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
#include "page_engine/zone.h"

namespace {

constexpr int coursCentre = 1077;

// Ce que les deux mises en place partagent : une question, trois champs a, b,
// c du même genre et de ces tolérances, la figure et la remarque du hasard.
Tzone* PoserMesures(TdonneesCommunes& c, unsigned char genre, double largeur, double hauteur, int bareme) {
  c.nbQuestions = 1;
  c.reponseAcceptee = true;
  for (int k = 1; k <= 3; ++k) c.typesReponses[k] = genre;
  DefinirNombreReponses(c, 3);
  EtiqueterReponsesABC(c);
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, largeur, hauteur);
  c.baremeQuestion = bareme;
  c.coursARevoir = coursCentre;
  EcrireRemarqueHasard(c, 8);
  return c.zoneFigureEnonce;
}

void Attendre(TdonneesCommunes& c, double a, double b, double d, double precisionA, double precisionBC) {
  c.valeursAttendues[1] = a;
  c.valeursAttendues[2] = b;
  c.valeursAttendues[3] = d;
  c.reponses[1].precision = precisionA;
  c.reponses[2].precision = precisionBC;
  c.reponses[3].precision = precisionBC;
}

// Le parallélogramme noir, ses sommets sans carré, les diagonales, et le
// masque gris sous y = bord ; C et D sans étiquette jusqu'à la solution.
void DessinerParallelogrammeMasque(Tzone* z, double bord) {
  for (const char* nom : {"A", "B", "C", "D", "O"}) ChangerEpaisseur(z, nom, 0);
  AjouterPolygone(z, "p2", "A B C D", clNoir);
  AjouterSegment(z, "A", "C", clNoir);
  AjouterSegment(z, "B", "D", clNoir);
  AjouterDemiPlan(z, "m1", demiPlanBas, bord, couleurGrisClair);
  CacherObjet(z, "D");
  CacherObjet(z, "C");
  DefinirAimants(z, "A B O");
}

void Demasquer(Tzone* z) {
  CacherObjet(z, "m1");
  MontrerObjet(z, "D");
  MontrerObjet(z, "C");
}

// ---------------------------------------------------------------- 319

// Un tirage de 0 à 9 par pas de 0,2 à partir de debut.
double LongueurAuHasard(double debut) { return Hasard(10) / 5.0 + debut; }

void EnonceExo319(TdonneesCommunes& c) {
  Tzone* z = PoserMesures(c, typeReponseDecimal, 48.5, 4.5, 4);
  EcrireEnonce(c, "Le parallélogramme ABCD de centre O est en partie masqué.", 2);
  EcrireEnonce(c, "Déterminer approximativement les longueurs :", 3);
  EcrireEnonce(c, "a. DC        b. AC       c. BD", 4);
  ImposerOutil(c, typeOutilRegleGraduee);
  EcrireEnonce(c, "Les graduations foncées donnent l'unité de longueur.", 6.5);
  if (!z) return;
  z->outils[1].y = 1;
  // A et B vont jusqu'à 5,6 de O : la vue s'élargit pour qu'ils y tiennent.
  z->echelle /= 1.3;
  CalculerBornes(z);
  AjouterPoint(z, "O", clNoir, 0, 0, 0.4, -0.6);
  const double ab = LongueurAuHasard(5), ao = LongueurAuHasard(3.6);
  double bo = LongueurAuHasard(3.8);
  // BO = AO ferait un rectangle.
  while (Egal(bo, ao)) bo = LongueurAuHasard(3.8);
  z->reels[1] = ab;
  z->reels[2] = ao;
  z->reels[3] = bo;
  Attendre(c, ab, 2 * ao, 2 * bo, 0.12, 0.22);
  // C à AO de O et à BO de E = (AB, 0), sous l'axe ; A = -C et B = E - C.
  AjouterPoint(z, "E", clNoir, ab, 0, 0, 0);
  AjouterPoint(z, "F1", clNoir, ao, 0, 0, 0);
  AjouterCercle(z, "C1", "O", "F1", clNoir, styleTraitPlein, 1);
  AjouterPoint(z, "F2", clNoir, ab - bo, 0, 0, 0);
  AjouterCercle(z, "C2", "E", "F2", clNoir, styleTraitPlein, 1);
  AjouterIntersectionCercles(z, "C", "C2", "C1", 0.3, 0.1, clNoir);
  AjouterQuatriemeSommet(z, "A", "C", "O", "O", -1.3, -1.2, clNoir);
  AjouterQuatriemeSommet(z, "B", "C", "O", "E", 0.3, -1.2, clNoir);
  AjouterQuatriemeSommet(z, "D", "B", "A", "C", -1.3, 0.1, clNoir);
  CacherObjets(z, {"E", "F1", "C1", "F2", "C2"});
  DessinerParallelogrammeMasque(z, -0.4);
  c.titreExercice = "Utiliser des longueurs égales dans un parallélogramme";
}

void SolutionExo319(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  Demasquer(z);
  const struct {
    const char *nom, *a, *b;
    int type;
  } codages[] = {{"m2", "D", "C", codageSegmentDouble}, {"m3", "A", "B", codageSegmentDouble},
                 {"m4", "A", "O", codageSegmentCroix},  {"m5", "O", "C", codageSegmentCroix},
                 {"m6", "B", "O", codageSegmentSimple}, {"m7", "O", "D", codageSegmentSimple}};
  for (const auto& k : codages) AjouterCodageSegment(z, k.nom, k.a, k.b, 0.3, clBleu, k.type);
  const double ab = z->reels[1], ao = z->reels[2], bo = z->reels[3];
  auto V = [](double x) { return ReelEnTexteVirgule(x); };
  EcrireSolution(c, "Les mesures choisies au hasard sont : AB = " + V(ab) + " ;  AO = " + V(ao) + " ;  BO = " + V(bo) + ".",
                 3);
  EcrireSolution(c, "ABCD est un parallélogramme de centre O, donc :", 4.5);
  EcrireSolution(c, "a. DC = AB = " + V(ab) + "     b. AC = 2 AO = " + V(2 * ao) + "     c. BD = 2 BO = " + V(2 * bo) + ".",
                 6);
}

// ---------------------------------------------------------------- 320

// Un angle pair de 30 à 48 degrés.
int AngleAuHasard() { return Hasard(10) * 2 + 30; }

void EnonceExo320(TdonneesCommunes& c) {
  Tzone* z = PoserMesures(c, typeReponseEntier, 50.5, 5, 5);
  EcrireEnonce(c, "Le parallélogramme ABCD de centre O est en partie masqué.", 2);
  EcrireEnonce(c, "Déterminer approximativement les mesures en degré des angles :", 3);
  EcrireEnonce(c, "a. $3ADC$1             b. $3ACD$1             c. $3BCA$1", 4.5);
  ImposerOutil(c, typeOutilRapporteur);
  if (!z) return;
  z->outils[1].rayon = 4;
  z->outils[1].y = 1;
  AjouterPoint(z, "O", clNoir, 0, 0, 0.4, -0.6);
  AjouterPoint(z, "E", clNoir, 5, 0, 0, 0);
  CacherObjet(z, "E");
  // Deux angles différents dont la somme n'est pas droite.
  z->valeurs[1] = AngleAuHasard();
  do {
    z->valeurs[2] = AngleAuHasard();
    z->valeurs[3] = z->valeurs[1] + z->valeurs[2];
  } while (z->valeurs[2] == z->valeurs[1] || z->valeurs[3] == 90);
  z->valeurs[4] = 180 - z->valeurs[3];
  Attendre(c, z->valeurs[4], z->valeurs[1], z->valeurs[2], 1.2, 1.2);
  // CD parallèle à (OE) : l'angle ACD vaut valeurs 1, l'angle CAD valeurs 2.
  AjouterRotation(z, "C", "O", "E", -z->valeurs[1], 0.3, 0.1, clNoir);
  AjouterQuatriemeSommet(z, "A", "C", "O", "O", -1.3, -1.2, clNoir);
  AjouterRotation(z, "F", "A", "O", -z->valeurs[2], 0, 0, clNoir);
  CacherObjet(z, "F");
  AjouterDroite(z, "A", "F", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "O", "E", clNoir, styleTraitPlein, 1);
  AjouterParallele(z, "D1", "C", "(OE)", clNoir, styleTraitPlein, 1);
  CacherObjets(z, {"(AF)", "(OE)", "D1"});
  AjouterIntersection(z, "D", "(AF)", "D1", -1.3, 0.1, clNoir);
  AjouterQuatriemeSommet(z, "B", "D", "C", "A", 0.3, -1.2, clNoir);
  DessinerParallelogrammeMasque(z, -2);
  c.titreExercice = "Utiliser des angles égaux dans un parallélogramme";
}

// Le secteur de l'angle saillant aSb : l'arc tourne dans le sens direct de a vers b.
void CodageAngleSaillant(Tzone* z, const char* nom, const char* s, const char* a, const char* b, TCouleur couleur) {
  const double xs = AbscisseObjet(z, s), ys = OrdonneeObjet(z, s);
  const double produit = (AbscisseObjet(z, a) - xs) * (OrdonneeObjet(z, b) - ys) -
                         (OrdonneeObjet(z, a) - ys) * (AbscisseObjet(z, b) - xs);
  AjouterCodageAngle(z, nom, s, produit >= 0 ? a : b, produit >= 0 ? b : a, 0.8, couleur, codageAngleSecteur);
}

void SolutionExo320(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  Demasquer(z);
  const struct {
    const char *nom, *s, *a, *b;
    TCouleur couleur;
  } codages[] = {{"m2", "B", "A", "C", clLime}, {"m3", "D", "A", "C", clLime}, {"m4", "A", "C", "B", clRouge},
                 {"m5", "C", "A", "D", clRouge}, {"m6", "A", "D", "C", clBleu}, {"m7", "C", "B", "A", clBleu}};
  for (const auto& k : codages) CodageAngleSaillant(z, k.nom, k.s, k.a, k.b, k.couleur);
  AjouterPolygone(z, "p3", "A B C D", clNoir);
  AjouterSegment(z, "C", "A", clNoir);
  AjouterSegment(z, "D", "B", clNoir);
  const std::string v1 = TexteValeur(z, 1), v2 = TexteValeur(z, 2), v4 = TexteValeur(z, 4);
  EcrireSolution(c,
                 "Les mesures choisies au hasard sont : $3ABC$1 = " + v4 + "° ;     $3CAB$1 = " + v1 +
                     "° ;    $3DAC$1 = " + v2 + "°.",
                 3);
  EcrireSolution(c, "ABCD est un parallélogramme de centre O, donc par symétrie centrale :", 4.5);
  EcrireSolution(c,
                 "a. $3ADC$1 = $3ABC$1 = " + v4 + "°       b. $3ACD$1 = $3CAB$1 = " + v1 +
                     "°       c. $3BCA$1 = $3DAC$1 = " + v2 + "°.",
                 6);
}

const TexerciceChapitre lignes[] = {
    {319, 319, EnonceExo319, nullptr, SolutionExo319},
    {320, 320, EnonceExo320, nullptr, SolutionExo320},
};

}  // namespace

const TgroupeExercices exercicesMesuresCh08 = lignes;
