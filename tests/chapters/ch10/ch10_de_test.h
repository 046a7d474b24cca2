// Le banc des exercices du chapitre 10 : le banc des figures du chapitre 8,
// les lectures de la figure que leurs essais répètent, et les triangles
// justes que l'élève construit (pour les essais et le balayage).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figure_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/zone.h"

// Le point C qui fait avec A et B l'angle CAB de angle degrés (au-dessus de
// (AB) ; dessous si dessous) et la longueur AC.
struct TpointCh10 {
  double x = 0, y = 0;
};
inline TpointCh10 PointParAngleCh10(const Tzone* z, double angle, double longueur, bool dessous = false) {
  const double xa = AbscisseObjet(z, "A"), ya = OrdonneeObjet(z, "A");
  const double base = std::atan2(OrdonneeObjet(z, "B") - ya, AbscisseObjet(z, "B") - xa);
  const double t = base + (dessous ? -1 : 1) * angle * std::acos(-1.0) / 180;
  return {xa + longueur * std::cos(t), ya + longueur * std::sin(t)};
}

// Un point de la figure et l'endroit où l'élève le pose.
using TplacementCh10 = TplacementCh08;
using TplacementsCh10 = TfigureCh08;

// Le triangle juste des constructions sur des mesures tirées (398 à 415),
// relu dans les mesures que la mise en place a rangées : A reste où il est,
// B sur l'horizontale de A à la distance AB, C au-dessus de (AB) ; vide pour
// un autre exercice.
inline TplacementsCh10 TriangleJusteCh10(const Tzone* z, int exercice) {
  const double pi = std::acos(-1.0), d = pi / 180;
  const double xa = AbscisseObjet(z, "A"), ya = OrdonneeObjet(z, "A");
  const double r[5] = {0, z->reels[1], z->reels[2], z->reels[3], z->reels[4]};  // r[k] : reels k
  // AB, puis C par l'angle en A et la longueur AC.
  auto parAngle = [&](double ab, double angle, double ac) -> TplacementsCh10 {
    return {{"B", xa + ab, ya}, {"C", xa + ac * std::cos(angle * d), ya + ac * std::sin(angle * d)}};
  };
  // AB et les angles en A et en B (loi des sinus).
  auto parDeuxAngles = [&](double ab, double a, double b) {
    return parAngle(ab, a, ab * std::sin(b * d) / std::sin((180 - a - b) * d));
  };
  // Rectangle en B : C à la verticale de B.
  auto rectangleEnB = [&](double ab, double bc) -> TplacementsCh10 {
    return {{"B", xa + ab, ya}, {"C", xa + ab, ya + bc}};
  };
  switch (exercice) {
    case 398: {
      const double x = (r[1] * r[1] + r[2] * r[2] - r[3] * r[3]) / (2 * r[1]);
      return {{"B", xa + r[1], ya}, {"C", xa + x, ya + std::sqrt(r[2] * r[2] - x * x)}};
    }
    case 399: return parAngle(r[1], r[3], r[2]);
    case 400: return parDeuxAngles(r[1], r[2], r[3]);
    case 401: return parDeuxAngles(r[1], r[2], r[4]);
    case 403: return parAngle(r[1], 90, r[2]);
    case 404: return rectangleEnB(r[1], std::sqrt(r[2] * r[2] - r[1] * r[1]));
    case 405: return rectangleEnB(r[1], r[1] * std::tan(r[2] * d));
    case 406: return rectangleEnB(r[1] * std::cos(r[2] * d), r[1] * std::sin(r[2] * d));
    case 407: return rectangleEnB(r[1], r[1] * std::tan(r[3] * d));
    case 410:
    case 412: return parDeuxAngles(r[1], r[2], r[2]);
    case 415: return parDeuxAngles(r[1], 45, 45);
    default: return {};
  }
}

// L'image de (bx, by) par la rotation de centre A d'angle a degrés, ramenée
// à la distance ab de A (0 : la même distance).
inline TpointCh10 TourneAutourDeACh10(const Tzone* z, double bx, double by, double a, double ab = 0) {
  const double xa = AbscisseObjet(z, "A"), ya = OrdonneeObjet(z, "A"), t = a * std::acos(-1.0) / 180;
  const double dx = bx - xa, dy = by - ya, k = ab > 0 ? ab / std::hypot(dx, dy) : 1;
  return {xa + k * (dx * std::cos(t) - dy * std::sin(t)), ya + k * (dx * std::sin(t) + dy * std::cos(t))};
}
// Le point à ra de A et rb de (bx, by), à gauche de A vers B.
inline TpointCh10 IntersectionCh10(const Tzone* z, double bx, double by, double ra, double rb) {
  const double xa = AbscisseObjet(z, "A"), ya = OrdonneeObjet(z, "A"), d = std::hypot(bx - xa, by - ya);
  const double x = (d * d + ra * ra - rb * rb) / (2 * d), h = std::sqrt(ra * ra - x * x);
  const double ux = (bx - xa) / d, uy = (by - ya) / d;
  return {xa + x * ux - h * uy, ya + x * uy + h * ux};
}

// La figure juste de chaque exercice construit du chapitre, à la question
// posée : les points bleus et leurs places ; vide pour un autre exercice.
inline TplacementsCh10 FigureJusteCh10(const Tzone* z, int exercice, int question) {
  auto sur = [z](const char* nom, const char* cible) -> TplacementCh10 {
    return {nom, AbscisseObjet(z, cible), OrdonneeObjet(z, cible)};
  };
  const double xa = AbscisseObjet(z, "A"), ya = OrdonneeObjet(z, "A");
  // B posé à ab sur l'horizontale de A (ab > 0) ou resté où il est, puis C.
  auto triangle = [&](double ab, auto c) -> TplacementsCh10 {
    const double bx = ab > 0 ? xa + ab : AbscisseObjet(z, "B"), by = ab > 0 ? ya : OrdonneeObjet(z, "B");
    const TpointCh10 p = c(bx, by);
    TplacementsCh10 r;
    if (ab > 0) r.push_back({"B", bx, by});
    r.push_back({"C", p.x, p.y});
    return r;
  };
  auto tourne = [&](double ab, double a) {
    return triangle(ab, [&](double bx, double by) { return TourneAutourDeACh10(z, bx, by, a); });
  };
  auto coupe = [&](double ab, double ra, double rb) {
    return triangle(ab, [&](double bx, double by) { return IntersectionCh10(z, bx, by, ra, rb); });
  };
  switch (exercice) {
    case 390: return {sur("H", "H0")};
    case 391:
    case 393:
    case 395: return {sur("E", "E0")};
    case 392:
      // N sort de la vue : D au milieu de [AB], sur la médiatrice lui aussi.
      return {sur("C", "M"),
              {"D", (xa + AbscisseObjet(z, "B")) / 2, (ya + OrdonneeObjet(z, "B")) / 2}};
    case 394: return {{"M", xa + z->reels[1] * z->reels[2], 0}};
    case 409:
      return question == 1   ? coupe(0, DistancePoints(z, "A", "B"), 5)
             : question == 2 ? coupe(0, 8, 8)
                             : coupe(5, 7, 7);
    case 411: return question == 1 ? tourne(0, 76) : question == 2 ? tourne(0, 40) : tourne(6, 100);
    case 418: return tourne(question == 1 ? 0 : 6, 60);
    case 419: return tourne(0, 60);
    default: return TriangleJusteCh10(z, exercice);
  }
}

class ExerciceCh10 : public FigureCh08 {
 protected:
  double X(const std::string& nom) const { return AbscisseObjet(Figure(), nom); }
  double Y(const std::string& nom) const { return OrdonneeObjet(Figure(), nom); }
  void PoserSur(const std::string& nom, const std::string& cible, double dx = 0, double dy = 0) {
    DeplacerPoint(nom, X(cible) + dx, Y(cible) + dy);
  }
  void PoserEn(const std::string& nom, TpointCh10 p) { DeplacerPoint(nom, p.x, p.y); }
  // Valide, vérifie le verdict ; faux, « Modifier » rouvre la question.
  void ValiderEtAttendre(bool juste) {
    Valider();
    ASSERT_EQ(Verdict(), juste ? resultatJuste : resultatFaux) << TexteSolution();
  }
};

// Le centre du cercle circonscrit au triangle ABC de la zone.
inline void CentreCirconscrit(const Tzone* z, double& x, double& y) {
  const double ax = AbscisseObjet(z, "A"), ay = OrdonneeObjet(z, "A");
  const double bx = AbscisseObjet(z, "B") - ax, by = OrdonneeObjet(z, "B") - ay;
  const double cx = AbscisseObjet(z, "C") - ax, cy = OrdonneeObjet(z, "C") - ay;
  const double d = 2 * (bx * cy - by * cx);
  x = ax + (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
  y = ay + (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
}
