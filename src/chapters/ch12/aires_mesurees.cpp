// Chapitre 12 : des aires à obtenir avec les instruments gradués. L'élève
// mesure une figure tirée au hasard et tape son aire (parallélogramme 516,
// triangle 523, disque 533), ou construit un triangle dont l'aire est donnée
// avec un côté et une seconde donnée (529, 530) : la hauteur issue de C se
// calcule d'abord par l'aire.
#include <cmath>
#include <string>

#include "chapters/ch12/exo5ch12.h"
#include "chapters/ch12/figures.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursAireParallelogramme = 1122;
constexpr int coursAireTriangle = 1123;
constexpr int coursAireDisque = 1124;

std::string V(double x) { return ReelEnTexteVirgule(x); }

// Ce qu'ont en commun les énoncés aux instruments, la figure placée et les
// instruments imposés : le cadre, la calculatrice, la ligne des graduations et
// la remarque sur le hasard.
void PoserInstruments(TdonneesCommunes& c, double largeur, double hauteur) {
  c.reponseAcceptee = true;
  EncadrerEnonce(c, largeur, hauteur);
  AfficherCalculatrice(c);
  EcrireEnonce(c, "Les graduations foncées donnent l'unité de longueur.", 7);
  EcrireRemarqueHasard(c, 9);
}

// La droite (AB) et le pied H de la perpendiculaire issue de C, cachés.
void PoserHauteur(Tzone* z) {
  AjouterDroite(z, "A", "B", clNoir, 1, 1);
  AjouterPiedPerpendiculaire(z, "H", "(AB)", "C", 0, 0, clNoir);
  CacherObjets(z, {"(AB)", "H"});
}

// ---------------------------------------------------------------- mesurer et calculer

struct TaireMesuree {
  int exercice;
  const char* titre;
  int outil;
  double largeur;
  const char* consigne;
  double tolerance;
  int cours;
  const char* aimants;
  double (*figure)(Tzone* z);  // trace la figure, rend son aire
};

double Coordonnee(int n, double pas, double depart) { return Hasard(n) * pas + depart; }

double FigureExo516(Tzone* z) {
  AjouterPointCache(z, "A", -3.5, -3.5);
  const double xb = Coordonnee(15, 0.1, 3), yb = Coordonnee(15, 0.1, -3);
  const double xc = Coordonnee(15, 0.1, 3), yc = Coordonnee(15, 0.1, 3);
  AjouterPointCache(z, "B", xb, yb);
  AjouterPointCache(z, "C", xc, yc);
  AjouterQuatriemeSommet(z, "D", "B", "A", "C", 0, 0, clNoir);
  CacherObjet(z, "D");
  AjouterPolygone(z, "p2", "A B C D", clNoir);
  PoserHauteur(z);
  return DistancePoints(z, "A", "B") * DistancePoints(z, "C", "H");
}

double FigureExo523(Tzone* z) {
  AjouterPointCache(z, "A", -4, -4);
  const double xb = Coordonnee(22, 0.1, 2.5), yb = Coordonnee(25, 0.1, -3);
  const double xc = Coordonnee(40, 0.1, -3), yc = Coordonnee(25, 0.1, 2);
  AjouterPointCache(z, "B", xb, yb);
  AjouterPointCache(z, "C", xc, yc);
  AjouterPolygone(z, "p2", "A B C", clNoir);
  PoserHauteur(z);
  return DistancePoints(z, "A", "B") * DistancePoints(z, "C", "H") / 2;
}

// Le centre marqué mais sans nom ; le rayon de 2,4 à 4,8 par pas de 0,2.
double FigureExo533(Tzone* z) {
  AjouterPoint(z, "A", clNoir, 0, 0, 0, 0);
  ChangerEtiquette(z, "A", "");
  AjouterPointCache(z, "B", Coordonnee(13, 0.2, 2.4), 0);
  AjouterCercle(z, "Ce1", "A", "B", clNoir, 1, 1);
  const double r = DistancePoints(z, "A", "B");
  return r * r * std::acos(-1.0);
}

const TaireMesuree airesMesurees[] = {
    {516, "Aire d'un parallélogramme - Mesure et calcul", typeOutilEquerreGraduee, 45,
     "Déterminer approximativement l'aire du parallélogramme.", 1.6, coursAireParallelogramme, "A B C D",
     FigureExo516},
    {523, "Aire d'un triangle - Mesure et calcul", typeOutilEquerreGraduee, 38,
     "Déterminer approximativement l'aire du triangle.", 0.8, coursAireTriangle, "A B C", FigureExo523},
    {533, "Aire d'un disque - Mesure et calcul", typeOutilRegleGraduee, 37,
     "Déterminer approximativement l'aire du disque.", 0.8, coursAireDisque, "A", FigureExo533},
};

void EnonceAireMesuree(TdonneesCommunes& c) {
  const TaireMesuree* m = &airesMesurees[0];
  for (const TaireMesuree& k : airesMesurees)
    if (k.exercice == c.exercice) m = &k;
  DefinirExercice(c, m->titre, 1, 4, m->cours);
  PlacerFigureEnonce(c);
  ImposerOutil(c, m->outil);
  PoserInstruments(c, m->largeur, 2.5);
  EcrireEnonce(c, m->consigne, 2);
  UnChampReponse(c, typeReponseDecimal);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const double aire = m->figure(z);
  c.valeursAttendues[1] = aire;
  c.reponses[1].precision = m->tolerance;
  c.texteSolution = "L'aire calculée par le logiciel et arrondie au dixième est : " +
                    V(std::nearbyint(aire * 10) * 0.1);
  DefinirAimants(z, m->aimants);
}

// ---------------------------------------------------------------- construire

constexpr double toleranceLongueur = 0.15;
constexpr double toleranceAngle = 0.25;

// AB (reels 1), la hauteur issue de C (reels 2, non donnée), l'aire (reels 3) et
// AC (529) ou l'angle BAC en degrés (530) en reels 4.
void EnonceConstruction(TdonneesCommunes& c) {
  const bool angle = c.exercice == 530;
  c.baremeQuestion = 3;
  c.reponseAcceptee = true;
  PlacerFigureEnonce(c);
  ImposerDeuxOutils(c, angle ? typeOutilRapporteur : typeOutilCompas, typeOutilEquerreGraduee);
  PoserInstruments(c, 38, angle ? 4 : 3.5);
  EcrireEnonce(c, "  Placer les points B, puis C de façon à obtenir :", 2);
  c.titreExercice = angle ? "Triangle à construire avec un côté, un angle et l'aire"
                          : "Triangle à construire avec les longueurs de deux côtés et l'aire";
  c.coursARevoir = coursAireTriangle;
  c.texteSolution = "";
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->reels[1] = Hasard(20) * 0.2 + 3;
  z->reels[2] = Hasard(20) * 0.2 + 3;
  z->reels[3] = z->reels[1] * z->reels[2] / 2;
  if (angle) {
    z->reels[4] = 80 - 2 * Hasard(17);
    EcrireEnonce(c, "AB = " + V(z->reels[1]) + " ; $3BAC$1 = " + V(z->reels[4]) + "° ; aire de ABC : " +
                        V(z->reels[3]) + ".",
                 3.5);
  } else {
    // AC dépasse la hauteur de 0,6 à 2,4 : C existe.
    z->reels[4] = Hasard(10) * 0.2 + z->reels[2] + 0.6;
    EcrireEnonce(c, "AB = " + V(z->reels[1]) + "  ;  AC = " + V(z->reels[4]) + "  ; aire de ABC : " +
                        V(z->reels[3]) + ".",
                 3);
  }
  AjouterPoint(z, "A", clNoir, -4, -4, -1.2, 0.2);
  // B glisse sur l'horizontale de A, de part et d'autre.
  AjouterPointGrille(z, "B", couleurPointMobile, -3, -4, -4.8, 4.8, 0.2, -4, -4, 1, 0.2, 0.2);
  AjouterPointLibre(z, "C", couleurPointMobile, -3.5, 3.5);
  DeplacerEtiquette(z, "C", -0.5, -1.3);
  AjouterPolygone(z, "p1", "A B C", couleurPointMobile);
  PoserHauteur(z);
  PlacerOutil(z, 1, "A", "B");
  PlacerOutil(z, 2, "A", "B");
  DefinirAimants(z, "A");
}

bool Proche(double mesure, double attendu, double tolerance) { return std::fabs(mesure - attendu) < tolerance; }

void ValiderConstruction(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const bool angle = c.exercice == 530;
  const bool ab = Proche(DistancePoints(z, "A", "B"), z->reels[1], toleranceLongueur);
  const bool second = angle ? Proche(MesurerAngle(z, "B", "A", "C"), z->reels[4], toleranceAngle)
                            : Proche(DistancePoints(z, "A", "C"), z->reels[4], toleranceLongueur);
  // B posé sur A : pas de droite (AB), donc pas de hauteur.
  const bool hauteur = !ObjetIndefini(z, "H") && DistancePoints(z, "A", "B") > 1e-9 &&
                       Proche(DistancePoints(z, "C", "H"), z->reels[2], toleranceLongueur);
  if (!JugerConditions(c, {{ab, "La longueur AB demandée a été mal respectée."},
                           {second, angle ? "L'angle $3BAC$1 demandé a été mal respecté."
                                          : "La longueur AC demandée a été mal respectée."},
                           {hauteur, "La hauteur issue de C, à calculer, a été mal respectée."}}))
    return;
  c.texteSolution = "Le triangle respecte correctement les conditions demandées.";
  AccepterReponse(c);
}

const TexerciceChapitre lignes[] = {
    {516, 516, EnonceAireMesuree},
    {523, 523, EnonceAireMesuree},
    {529, 530, EnonceConstruction, ValiderConstruction},
    {533, 533, EnonceAireMesuree},
};

}  // namespace

const TgroupeExercices exercicesAiresMesureesCh12 = lignes;
