// La longueur d'un cercle, routines communes aux chapitres 11 (460, 461) et
// 12 (508, 509) : sans arrondi avec 3,14, puis arrondie à l'unité. Une seule
// question, pas de figure ; le rayon est gardé dans le réel 1 de la figure de
// l'énoncé pour la solution.
#include "chapters/longueur_cercle.h"

#include <cmath>
#include <string>

#include "chapters/chapitres.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursPerimetreEtAire = 1149;
// 2π avec toute la précision d'un double.
constexpr double deuxPi = 6.283185307179586477;

// Ce que partagent les deux calculs : le rayon r0 + Hasard(n), gardé pour la
// solution, la réponse décimale attendue, la calculatrice et la remarque.
double PoserCercle(TdonneesCommunes& c, const char* titre, int r0, int n, double largeur, double hauteur) {
  DefinirExercice(c, titre, 1, 1, coursPerimetreEtAire);
  const double r = r0 + Hasard(n);
  if (c.zoneFigureEnonce) c.zoneFigureEnonce->reels[1] = r;
  EncadrerEnonce(c, largeur, hauteur);
  UnChampReponse(c, typeReponseDecimal);
  AfficherCalculatrice(c);
  EcrireRemarqueHasard(c, 10);
  c.texteSolution.clear();
  return r;
}

double Rayon(const TdonneesCommunes& c) { return c.zoneFigureEnonce ? c.zoneFigureEnonce->reels[1] : 0; }

double LongueurArrondie(double r) { return std::nearbyint(r * deuxPi); }

}  // namespace

void EnonceLongueurCercleSansArrondi(TdonneesCommunes& c) {
  const double r = PoserCercle(c, "Longueur d'un cercle sans arrondi", 8, 20, 29, 4.5);
  c.valeursAttendues[1] = r * 6.28;
  EcrireLignesEnonce(c, {{2, "On prendra ici 3,14 à la place de $~p."},
                         {3, "Calculer la longueur en cm d'un"},
                         {4, "cercle de rayon " + ReelEnTexte(r) + " cm."}});
}

void SolutionLongueurCercleSansArrondi(TdonneesCommunes& c) {
  const double r = Rayon(c);
  const std::string longueur = ReelEnTexteVirgule(r * 6.28);
  EcrireLignesSolution(c, {{2.5, "2 * 3,14 * " + ReelEnTexte(r) + " = " + longueur + "."},
                           {4, "La longueur du cercle est d'environ " + longueur + " cm."}});
}

void EnonceLongueurCercleArrondi(TdonneesCommunes& c) {
  const double r = PoserCercle(c, "Longueur d'un cercle avec arrondi", 80, 100, 36, 3.5);
  c.valeursAttendues[1] = LongueurArrondie(r);
  EcrireLignesEnonce(c, {{2, "Calculer la longueur en mm arrondie à l'unité"},
                         {3, "d'un cercle de rayon " + ReelEnTexte(r) + " mm."}});
}

void SolutionLongueurCercleArrondi(TdonneesCommunes& c) {
  const double r = Rayon(c);
  EcrireLignesSolution(c, {{2.5, "Longueur du cercle : 2 * $~p * " + ReelEnTexte(r)},
                           {4, "Valeur approchée : " + ReelEnTexteVirgule(r * deuxPi)},
                           {5.5, "Arrondi à l'unité : " + ReelEnTexte(LongueurArrondie(r)) + " mm."}});
}
