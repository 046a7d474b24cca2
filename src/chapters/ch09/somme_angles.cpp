// Chapitre 9, somme des angles d'un triangle : le troisième angle calculé
// d'après des données tirées au hasard (370, quatre sortes de triangles), puis
// des angles mesurés au rapporteur avant de calculer celui qu'on ne peut pas
// mesurer (371 : le sommet est masqué ; 372, 373 : triangles isocèles, le
// rapporteur fixé sur B). Tous se répondent dans des champs tapés.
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
#include "page_engine/zone.h"

namespace {

constexpr int coursCalculerAngles = 1095;
constexpr int coursQuadrilateres = 1080;

// ---------------------------------------------------------------- 370

struct TquestionExo370 {
  double largeurCadre;
  const char *ligne2, *ligne35a, *ligne35b, *ligne5;
};
const TquestionExo370 questionsExo370[] = {
    {26, "ABC est un triangle tel que", "$3ABC$N = ", "°   et   $3BAC$N = ", "Calculer $3ACB$N."},
    {25, "ABC est un triangle rectangle", "en A avec $3ABC$N = ", "°.", "Calculer $3ACB$N."},
    {24, "ABC est un triangle isocèle", "en A avec $3ABC$N = ", "°.", "Calculer $3BAC$N."},
    {24, "ABC est un triangle isocèle", "en A avec $3BAC$N = ", "°.", "Calculer $3ABC$N."},
};

double AttenduExo370(int rang, double r1, double r2) {
  switch (rang) {
    case 0: return 180 - r1 - r2;
    case 1: return 90 - r1;
    case 2: return 180 - 2 * r1;
    default: return (180 - r1) / 2;
  }
}

void EnonceExo370(TdonneesCommunes& c) {
  const int rang = RangQuestion(c, 4);
  const TquestionExo370& q = questionsExo370[rang];
  DefinirExercice(c, "Somme des angles d'un triangle - calculs de base", 4, 1, coursCalculerAngles);
  UnChampReponse(c, typeReponseDecimal);
  const double r1 = 40 + Hasard(20);
  const double r2 = rang == 0 ? 50 + Hasard(20) : 0;
  if (Tzone* z = c.zoneFigureEnonce) {
    z->reels[1] = r1;
    z->reels[2] = r2;
  }
  EncadrerEnonce(c, q.largeurCadre, 5.5);
  EcrireEnonce(c, q.ligne2, 2);
  EcrireEnonce(c,
               std::string(q.ligne35a) + ReelEnTexte(r1) + q.ligne35b + (rang == 0 ? ReelEnTexte(r2) + "°." : ""),
               3.5);
  EcrireEnonce(c, q.ligne5, 5);
  EcrireRemarqueHasard(c, 10);
  c.valeursAttendues[1] = AttenduExo370(rang, r1, r2);
}

void SolutionExo370(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const int rang = RangQuestion(c, 4);
  const double r1 = z->reels[1], r2 = z->reels[2], attendu = AttenduExo370(rang, r1, r2);
  const std::string v1 = ReelEnTexte(r1), resultat = ReelEnTexte(attendu) + "°";
  if (rang <= 1) EcrireSolution(c, "$3ACB$N = 180° - $3ABC$N - $3BAC$N", 2.5);
  if (rang >= 2) EcrireSolution(c, "ABC est isocèle en A donc $3ABC$N = $3ACB$N", 2.5);
  switch (rang) {
    case 0:
      EcrireSolution(c, "$3ACB$N = 180° - " + v1 + "° - " + ReelEnTexte(r2) + "° = " + resultat, 4);
      break;
    case 1:
      EcrireSolution(c, "Le triangle est rectangle en A donc $3BAC$N = 90°", 4);
      EcrireSolution(c, "$3ACB$N = 180° - 90° - " + v1 + "° = " + resultat, 5.5);
      break;
    case 2:
      EcrireSolution(c, "$3BAC$N = 180° - 2 $* $3ABC$N", 4);
      break;
    default:
      EcrireSolution(c, "2 $* $3ABC$N = 180° - $3BAC$N", 4);
      EcrireSolution(c,
                     "$3ABC$N = (180° - " + v1 + "°) : 2 = " + ReelEnTexte(180 - r1) + "° : 2  = " +
                         ReelEnTexteVirgule(attendu) + "°",
                     5.5);
  }
}

// ---------------------------------------------------------------- 371 à 373

// Ce que les trois mises en place partagent : une question de 4 points à
// réponse « acceptée », le rapporteur de rayon 4, la remarque du hasard.
Tzone* PoserMesureEtCalcul(TdonneesCommunes& c, double largeurCadre, double hauteurCadre, const char* titre) {
  DefinirExercice(c, titre, 1, 4, coursQuadrilateres);
  c.reponseAcceptee = true;
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, largeurCadre, hauteurCadre);
  EcrireRemarqueHasard(c, 8);
  ImposerOutil(c, typeOutilRapporteur);
  Tzone* z = c.zoneFigureEnonce;
  if (z) z->outils[1].rayon = 4.0;
  return z;
}

// Un seul champ entier, juste à 0,8 près.
void ChampAngleA(TdonneesCommunes& c) {
  UnChampReponse(c, typeReponseEntier);
  c.reponses[1].precision = 0.8;
}

// Le triangle noir ABC sur [BC] horizontal, de ces angles en B et en C.
void TracerTriangleBase(Tzone* z, double angleB, double angleC) {
  AjouterPoint(z, "B", clNoir, -3, -4, -1, -0.4);
  AjouterPoint(z, "C", clNoir, 3, -4, 0.3, -0.4);
  AjouterRotation(z, "A1", "B", "C", angleB, 0, 0, clNoir);
  AjouterRotation(z, "A2", "C", "B", -angleC, 0, 0, clNoir);
  AjouterDroite(z, "B", "A1", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "C", "A2", clNoir, styleTraitPlein, 1);
  CacherObjets(z, {"A1", "A2", "(BA1)", "(CA2)"});
  AjouterIntersection(z, "A", "(BA1)", "(CA2)", -1, 0.6, clNoir);
}

void TracerPolygone(Tzone* z, const char* nom) {
  for (const char* sommet : {"A", "B", "C"}) ChangerEpaisseur(z, sommet, 0);
  AjouterPolygone(z, nom, "A B C", clNoir);
}

void EnonceExo371(TdonneesCommunes& c) {
  DefinirChamps(c, 3, typeReponseEntier);
  for (int k = 1; k <= 3; ++k) c.reponses[k].precision = 0.8;
  c.arretPremiereErreur = true;
  Tzone* z = PoserMesureEtCalcul(c, 42, 5, "Somme des angles d'un triangle - Mesure et calcul 1");
  EcrireEnonce(c, "Le triangle ABC est en partie masqué.", 2);
  EcrireEnonce(c, "Déterminer approximativement les mesures en degrés", 3);
  EcrireEnonce(c, "des angles : a. $3ABC$1      b. $3ACB$1       c. $3BAC$1", 4.5);
  if (!z) return;
  // Trois angles deux à deux différents : seul l'angle en C est tiré de nouveau.
  z->valeurs[1] = 54 + 2 * Hasard(9);
  do {
    z->valeurs[2] = 54 + 2 * Hasard(9);
    z->valeurs[3] = 180 - z->valeurs[1] - z->valeurs[2];
  } while (z->valeurs[2] == z->valeurs[1] || z->valeurs[3] == z->valeurs[1] || z->valeurs[3] == z->valeurs[2]);
  for (int k = 1; k <= 3; ++k) c.valeursAttendues[k] = z->valeurs[k];
  TracerTriangleBase(z, z->valeurs[1], z->valeurs[2]);
  TracerPolygone(z, "p2");
  // Le masque cache le sommet : on mesure en B et en C, pas en A.
  AjouterDemiPlan(z, "m1", demiPlanHaut, OrdonneeObjet(z, "A") - 1.2, couleurGrisClair);
  CacherObjet(z, "A");
  DefinirAimants(z, "B C");
}

void SolutionExo371(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  CacherObjet(z, "m1");
  MontrerObjet(z, "A");
  const std::string mB = TexteValeur(z, 1), mC = TexteValeur(z, 2), mA = TexteValeur(z, 3);
  EcrireSolution(c, "Les mesures choisies au hasard sont :  a. $3ABC$1 = " + mB + "°          b. $3ACB$1 = " + mC + "°",
                 3);
  EcrireSolution(c, "La somme des mesures des angles d'un triangle est de 180° :", 4.5);
  EcrireSolution(c,
                 "c. $3BAC$1 = 180° - $3ABC$1 - $3ACB$1 = 180° - " + mB + "° - " + mC + "° = " + mA + "°.", 6);
}

// 372 (isocèle en A) et 373 (isocèle en B) : le titre, le sommet, le secteur
// vert de l'angle de la base qui ne se lit pas, les fins des lignes de la solution.
struct TisoceleExo372 {
  const char *titre, *enonce, *secteur[3], *suiteLecture, *calcul;
};
const TisoceleExo372 isoceles[] = {
    {"Somme des angles d'un triangle - Mesure et calcul 2", "Le triangle ABC est isocèle en A.", {"B", "C", "A"},
     "°. ABC est isocèle en A donc $3ACB$1 = ", "$3BAC$1 = 180° - 2 * "},
    {"Somme des angles d'un triangle - Mesure et calcul 3", "Le triangle ABC est isocèle en B.", {"A", "B", "C"},
     "°. ABC est isocèle en B donc $3ACB$1 = $3BAC$1.", "$3BAC$1 = (180° - "},
};

void EnonceIsocele(TdonneesCommunes& c) {
  const bool enB = c.exercice == 373;
  const TisoceleExo372& t = isoceles[enB];
  ChampAngleA(c);
  Tzone* z = PoserMesureEtCalcul(c, 38, 4, t.titre);
  EcrireEnonce(c, t.enonce, 2);
  EcrireEnonce(c, "Déterminer la mesure en degrés de l'angle $3BAC$1.", 3.5);
  if (!z) return;
  if (enB) {
    const int a = Hasard(25);
    z->valeurs[1] = 52 + 2 * a;
    z->valeurs[2] = z->valeurs[3] = 64 - a;
    // BA = BC : A tourne C autour de B.
    AjouterPoint(z, "B", clNoir, -3, -4, -1, -0.4);
    AjouterPoint(z, "C", clNoir, 4, -4, 0.3, -0.4);
    AjouterRotation(z, "A", "B", "C", z->valeurs[1], -1, 0.6, clNoir);
  } else {
    const int a = Hasard(10);
    z->valeurs[1] = z->valeurs[2] = 52 + 2 * a;
    z->valeurs[3] = 76 - 4 * a;
    TracerTriangleBase(z, z->valeurs[1], z->valeurs[2]);
  }
  c.valeursAttendues[1] = z->valeurs[3];
  // Le rapporteur posé sur B le long de [BC], qu'on peut seulement tourner.
  PlacerOutil(z, 1, "B", "C");
  z->outils[1].positionFixe = true;
  TracerPolygone(z, "p2");
  DefinirAimants(z, "B");
}

// Les deux angles égaux en secteurs verts, le triangle repassé par-dessus.
void SolutionIsocele(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const bool enB = c.exercice == 373;
  const TisoceleExo372& t = isoceles[enB];
  AjouterCodageAngle(z, "m2", t.secteur[0], t.secteur[1], t.secteur[2], 0.8, clLime, codageAngleSecteur);
  AjouterCodageAngle(z, "m3", "C", "A", "B", 0.8, clLime, codageAngleSecteur);
  AjouterPolygone(z, "p3", "A B C", clNoir);
  const std::string mB = TexteValeur(z, 1), mA = TexteValeur(z, 3);
  EcrireSolution(c, "On lit : $3ABC$1 = " + mB + t.suiteLecture + (enB ? "" : mB + "°."), 3);
  EcrireSolution(c, "La somme des mesures des angles d'un triangle est de 180° :", 4.5);
  EcrireSolution(c, t.calcul + mB + (enB ? "°) : 2 = " : "° = ") + mA + "°.", 6);
}

const TexerciceChapitre lignes[] = {
    {370, 370, EnonceExo370, nullptr, SolutionExo370}, {371, 371, EnonceExo371, nullptr, SolutionExo371},
    {372, 373, EnonceIsocele, nullptr, SolutionIsocele},
};

}  // namespace

const TgroupeExercices exercicesSommeAnglesCh09 = lignes;
