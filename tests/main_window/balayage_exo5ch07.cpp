// Le chapitre 7 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés, axe ou
// centre placé). Les réponses tapées, les cases et les calculs se tirent des
// valeurs attendues.
#include <cmath>
#include <string>
#include <utility>

#include "balayage.h"
#include "page_engine/zone.h"

namespace {

// Glisse chacun des points vers le point caché de la réponse attendue, sauf
// le dernier quand la réponse doit être fausse (il reste à sa place de départ,
// qui n'est jamais la bonne).
void PlacerSurAttendus(Balayeur& b, std::initializer_list<std::pair<const char*, const char*>> points,
                       bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  std::size_t k = 0;
  for (const auto& [mobile, attendu] : points)
    if (juste || ++k < points.size()) b.DeplacerPoint(mobile, AbscisseObjet(z, attendu), OrdonneeObjet(z, attendu));
}

// 269 : les six sommets bleus sur les images des sommets jaunes.
bool JouerExo269(Balayeur& b, bool juste) {
  PlacerSurAttendus(b, {{"A1", "A2"}, {"B1", "B2"}, {"C1", "C2"}, {"D1", "D2"}, {"E1", "E2"}, {"F1", "F2"}}, juste);
  return true;
}

// 270 : la case attendue et, pour « Oui », l'axe bleu sur l'axe vrai ; faux,
// l'autre case.
bool JouerExo270(Balayeur& b, bool juste) {
  const bool oui = b.c.casesAttendues.Contient(1);
  if (juste && oui) PlacerSurAttendus(b, {{"a1", "a3"}, {"a2", "a4"}}, true);
  b.CliquerCase(oui == juste ? 1 : 2);
  return true;
}

// 274 : A', B', C', D' sur les images de A, B, C, D.
bool JouerExo274(Balayeur& b, bool juste) {
  PlacerSurAttendus(b, {{"A'", "A1"}, {"B'", "B1"}, {"C'", "C1"}, {"D'", "D1"}}, juste);
  return true;
}

// 275 : A' et B' sur les images de A et B.
bool JouerExo275(Balayeur& b, bool juste) {
  PlacerSurAttendus(b, {{"A'", "A1"}, {"B'", "B1"}}, juste);
  return true;
}

double X(Balayeur& b, const std::string& nom) { return AbscisseObjet(b.c.zoneFigureEnonce, nom); }
double Y(Balayeur& b, const std::string& nom) { return OrdonneeObjet(b.c.zoneFigureEnonce, nom); }

// Glisse le point sur la cible, décalé de dx.
void Glisser(Balayeur& b, const std::string& nom, const std::string& cible, double dx = 0) {
  b.DeplacerPoint(nom, X(b, cible) + dx, Y(b, cible));
}

// Quatre points de grille sur les images de A à D ; faux, D' d'une unité à droite.
bool JouerExo293(Balayeur& b, bool juste) {
  for (const char* x : {"A", "B", "C", "D"})
    Glisser(b, std::string(x) + "'", std::string(x) + "1", !juste && *x == 'D' ? 1 : 0);
  return true;
}

// A' et B' sur les images de A et B ; faux, B' à une unité de la sienne.
bool JouerExo294(Balayeur& b, bool juste) {
  Glisser(b, "A'", "A1");
  Glisser(b, "B'", "B1", juste ? 0 : 1);
  return true;
}

// A2 sur l'image de A, B2 sur celle de B (pour le cercle, sur l'autre bout du
// diamètre quand l'image sort de la grille) ; faux, A2 d'une unité à droite.
bool JouerExo296(Balayeur& b, bool juste) {
  double xb = X(b, "B1"), yb = Y(b, "B1");
  if (b.c.exercice == 299 && (std::fabs(xb) > 7 || std::fabs(yb) > 7)) {
    xb = 2 * X(b, "A1") - xb;
    yb = 2 * Y(b, "A1") - yb;
  }
  Glisser(b, "A2", "A1", juste ? 0 : 1);
  b.DeplacerPoint("B2", xb, yb);
  return true;
}

// B symétrique de A par rapport à l'axe (OI), C et D symétriques de A et B
// par rapport à O ; faux, C d'une demi-unité à droite.
bool JouerExo302(Balayeur& b, bool juste) {
  const double xi = X(b, "I"), yi = Y(b, "I"), n = std::hypot(xi, yi);
  const double ux = xi / n, uy = yi / n, xa = X(b, "A"), ya = Y(b, "A");
  const double p = xa * ux + ya * uy, xb = 2 * p * ux - xa, yb = 2 * p * uy - ya;
  b.DeplacerPoint("B", xb, yb);
  b.DeplacerPoint("C", -xa + (juste ? 0 : 0.5), -ya);
  b.DeplacerPoint("D", -xb, -yb);
  return true;
}

// E puis F sur leur place ; faux, à une unité. Les calculs se tirent des attendus.
bool JouerProbleme(Balayeur& b, bool juste) {
  if (b.c.question >= 3) return false;
  const bool placerE = b.c.question <= 1;
  Glisser(b, placerE ? "E" : "F", placerE ? "E0" : "F0", juste ? 0 : (placerE ? 1 : -1));
  return true;
}

const bool inscrit = InscrireBalayage({7,
                                       {{269, 271}, {273, 275}, {292, 294}, {296, 299}, {301, 302}, {304, 305}},
                                       {
                                           {269, 269, JouerExo269},
                                           {270, 270, JouerExo270},
                                           {274, 274, JouerExo274},
                                           {275, 275, JouerExo275},
                                           {293, 293, JouerExo293},
                                           {294, 294, JouerExo294},
                                           {296, 299, JouerExo296},
                                           {302, 302, JouerExo302},
                                           {304, 305, JouerProbleme},
                                       }});

}  // namespace
