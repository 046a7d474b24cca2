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

double X(const Balayeur& b, const std::string& nom) { return AbscisseObjet(b.c.zoneFigureEnonce, nom); }
double Y(const Balayeur& b, const std::string& nom) { return OrdonneeObjet(b.c.zoneFigureEnonce, nom); }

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

// 277 à 279 : A2 sur l'image A1, B2 sur B1 (fausse : B2 une unité à droite).
bool JouerImageAxiale(Balayeur& b, bool juste) {
  Glisser(b, "A2", "A1");
  Glisser(b, "B2", "B1", juste ? 0 : 1);
  return true;
}

// 280 : la droite verte par A et le point C1 de la bissectrice (fausse : par B).
bool JouerAxeAngle(Balayeur& b, bool juste) {
  Glisser(b, "R", "A");
  Glisser(b, "S", juste ? "C1" : "B");
  return true;
}

// 282 : E sur E0 (fausse : E à -50° autour de A).
bool JouerEquidistance(Balayeur& b, bool juste) {
  if (juste)
    Glisser(b, "E", "E0");
  else
    b.DeplacerPoint("E", X(b, "A") + 5 * std::cos(-50 * M_PI / 180), Y(b, "A") + 5 * std::sin(-50 * M_PI / 180));
  return true;
}

// 283 et 284 : D sur D0 (fausse : une unité vers l'axe).
bool JouerSymetriquePoint(Balayeur& b, bool juste) {
  Glisser(b, "D", "D0", juste ? 0 : -1);
  return true;
}

// 285 : C et D sur la médiatrice de [AB], à 2,5 de part et d'autre du milieu
// (fausse : sur A et B).
bool JouerMediatrice(Balayeur& b, bool juste) {
  if (!juste) {
    Glisser(b, "C", "A");
    Glisser(b, "D", "B");
    return true;
  }
  const double mx = (X(b, "A") + X(b, "B")) / 2, my = (Y(b, "A") + Y(b, "B")) / 2;
  const double ux = X(b, "B") - X(b, "A"), uy = Y(b, "B") - Y(b, "A"), l = std::hypot(ux, uy);
  const double nx = -uy / l, ny = ux / l;
  b.DeplacerPoint("C", mx + 2.5 * nx, my + 2.5 * ny);
  b.DeplacerPoint("D", mx - 2.5 * nx, my - 2.5 * ny);
  return true;
}

// 286 : R sur le point C1 de la bissectrice (fausse : sur B).
bool JouerBissectrice(Balayeur& b, bool juste) {
  Glisser(b, "R", juste ? "C1" : "B");
  return true;
}

// 288 : les six sommets bleus sur leurs images par O (fausse : le dernier une
// unité à gauche).
bool JouerFigureCentrale(Balayeur& b, bool juste) {
  for (const char* s : {"A", "B", "C", "D", "E", "F"})
    Glisser(b, std::string(s) + "1", std::string(s) + "2", !juste && s[0] == 'F' ? -1 : 0);
  return true;
}

// 289 : la case attendue, et le point bleu sur le centre s'il y en a un
// (fausse : « Oui » avec le point bleu une unité à côté du centre, ou « Oui »
// quand il n'y a pas de centre).
bool JouerCentreSymetrie(Balayeur& b, bool juste) {
  const bool oui = b.c.casesAttendues.Contient(1);
  const int k = juste ? (oui ? 1 : 2) : 1;
  if (!b.c.cases[k].choisie) b.CliquerCase(k);
  if (oui) Glisser(b, "a1", "a3", juste ? 0 : 1);
  return true;
}

const bool inscrit = InscrireBalayage({7,
                                       {{269, 271}, {273, 275}, {277, 280}, {282, 286}, {288, 290},
                                        {292, 294}, {296, 299}, {301, 302}, {304, 305}},
                                       {
                                           {269, 269, JouerExo269},
                                           {270, 270, JouerExo270},
                                           {274, 274, JouerExo274},
                                           {275, 275, JouerExo275},
                                           {277, 279, JouerImageAxiale},
                                           {280, 280, JouerAxeAngle},
                                           {282, 282, JouerEquidistance},
                                           {283, 284, JouerSymetriquePoint},
                                           {285, 285, JouerMediatrice},
                                           {286, 286, JouerBissectrice, /*sansSolution*/ true},
                                           {288, 288, JouerFigureCentrale},
                                           {289, 289, JouerCentreSymetrie},
                                           {293, 293, JouerExo293},
                                           {294, 294, JouerExo294},
                                           {296, 299, JouerExo296},
                                           {302, 302, JouerExo302},
                                           {304, 305, JouerProbleme},
                                       }});

}  // namespace
