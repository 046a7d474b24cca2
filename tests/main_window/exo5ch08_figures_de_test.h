// Les figures justes et fausses des constructions du chapitre 8 qu'on répond
// en glissant des points (328 à 331, 333 à 337, 342, 343) : où l'élève pose
// chaque point bleu. Le balayage et les essais des exercices les partagent.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "exo5ch08_socle_de_test.h"
#include "page_engine/geometrie.h"

namespace figures_ch08 {

// Le point à la distance d de (x, y) dans la direction angle (degrés).
inline TplacementCh08 Polaire(const char* nom, double x, double y, double d, double angle) {
  return {nom, x + d * CosDegres(angle), y + d * SinDegres(angle)};
}
inline double Direction(double x1, double y1, double x2, double y2) {
  return std::atan2(y2 - y1, x2 - x1) * 180 / pi;
}

// 328 : le rectangle ABCD sur A (-3,5 ; -3), B (2 ; -4) dont l'angle CAB vaut
// angleCAB (C au-dessus de (AB)).
inline TfigureCh08 Rectangle328(double angleCAB = 50) {
  const double ax = -3.5, ay = -3, bx = 2, by = -4;
  const double ab = Distance(ax, ay, bx, by), dir = Direction(ax, ay, bx, by);
  const TplacementCh08 C = Polaire("C", ax, ay, ab / CosDegres(angleCAB), dir + angleCAB);
  return {C, {"D", ax + C.x - bx, ay + C.y - by}};
}

// 329 : le losange ABCD sur A (-3,5 ; -3,5), B (1,5 ; -4) de diagonale AC = ac.
inline TfigureCh08 Losange329(double ac = 7) {
  const double ax = -3.5, ay = -3.5, bx = 1.5, by = -4;
  const double ab = Distance(ax, ay, bx, by);
  const double demiAngle = std::acos(ac / (2 * ab)) * 180 / pi;
  const TplacementCh08 C = Polaire("C", ax, ay, ac, Direction(ax, ay, bx, by) + demiAngle);
  return {C, {"D", ax + C.x - bx, ay + C.y - by}};
}

// 335 à 337, 342 : ABCD de centre O (0 ; 0) sur A, B à la distance ob de O
// dans la direction angleB.
inline TfigureCh08 Diagonales(double ob, double angleB, double ax, double ay) {
  const TplacementCh08 B = Polaire("B", 0, 0, ob, angleB);
  return {B, {"C", -ax, -ay}, {"D", -B.x, -B.y}};
}
// 335 : rectangle sur A (-4 ; 0), d'angle AOB donné (B au-dessous de (AC)).
inline TfigureCh08 Rectangle335(double angleAOB = 110) { return Diagonales(4, 180 + angleAOB, -4, 0); }
// 336 : losange sur A (-3,5 ; -3) de diagonale BD donnée.
inline TfigureCh08 Losange336(double bd = 6) {
  return Diagonales(bd / 2, Direction(0, 0, 3.5, 3) - 90, -3.5, -3);
}
// 342 : losange sur A (-3,5 ; -3) d'angle DAB donné.
inline TfigureCh08 Losange342(double angleDAB = 52) {
  const double oa = Distance(0, 0, -3.5, -3);
  return Diagonales(oa * TanDegres(angleDAB / 2), Direction(0, 0, 3.5, 3) - 90, -3.5, -3);
}
// 337 : carré sur A (-4 ; 0).
inline TfigureCh08 Carre337() { return Diagonales(4, 270, -4, 0); }

// La figure juste de l'exercice n, ou une figure fausse.
inline TfigureCh08 FigureCh08(int n, bool juste) {
  switch (n) {
    case 328: return Rectangle328(juste ? 50 : 53);
    case 329: return Losange329(juste ? 7 : 7.5);
    case 330: return {{"O", juste ? 0.8 : 0, juste ? 1.3 : 0}};
    case 331: return {{"O", 0.15, juste ? 2.35 : 1.5}};
    case 333: return {{"M", juste ? -0.75 : -2, -3}};
    case 334: return {{"M", juste ? 2.83 : 1, -3}};
    case 335: return Rectangle335(juste ? 110 : 100);
    case 336: return Losange336(juste ? 6 : 5);
    case 337: return juste ? Carre337() : Diagonales(3, 270, -4, 0);
    case 342: return Losange342(juste ? 52 : 60);
    case 343: return {{"M", -3, juste ? -7.0 : -6.0}};
    default: return {};
  }
}

}  // namespace figures_ch08

// Le banc des constructions : poser les points, relire la figure et les lignes.
class ConstructionCh08 : public SocleCh08 {
 protected:
  // Le titre de la page, sans les espaces qui le centrent.
  std::string TitreLu() const {
    const std::string t = Titre();
    const std::size_t debut = t.find_first_not_of(' ');
    return debut == std::string::npos ? "" : t.substr(debut);
  }
  // La figure juste (ou fausse) de l'exercice ouvert, puis « Valider ».
  void Repondre(const TfigureCh08& figure) {
    Poser(figure);
    Valider();
  }
  bool Montre(const std::string& nom) const { return Visible(nom); }
  // Les lignes de la zone de la solution, dans l'ordre.
  std::vector<std::string> LignesSolution() const {
    std::vector<std::string> r;
    std::istringstream flux(TexteSolution());
    for (std::string l; std::getline(flux, l);) r.push_back(l);
    return r;
  }
};
