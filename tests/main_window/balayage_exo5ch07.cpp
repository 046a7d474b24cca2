// Le chapitre 7 dans le balayage des exercices : ses exercices construits et
// les scripts des réponses données sur la figure. Chaque script tire les
// points bleus là où la mise en place a rangé la réponse (ses points cachés),
// ou, pour une réponse fausse, à côté.
#include <cmath>
#include <string>

#include "balayage.h"

namespace {

double X(const Balayeur& b, const std::string& nom) { return AbscisseObjet(b.c.zoneFigureEnonce, nom); }
double Y(const Balayeur& b, const std::string& nom) { return OrdonneeObjet(b.c.zoneFigureEnonce, nom); }

// Le point nommé glissé sur la place d'un autre, décalé de dx.
void Poser(Balayeur& b, const std::string& nom, const std::string& cible, double dx = 0) {
  b.DeplacerPoint(nom, X(b, cible) + dx, Y(b, cible));
}

// 277 à 279 : A2 sur l'image A1, B2 sur B1 (fausse : B2 une unité à droite).
bool JouerImageAxiale(Balayeur& b, bool juste) {
  Poser(b, "A2", "A1");
  Poser(b, "B2", "B1", juste ? 0 : 1);
  return true;
}

// 280 : la droite verte par A et le point C1 de la bissectrice (fausse : par B).
bool JouerAxeAngle(Balayeur& b, bool juste) {
  Poser(b, "R", "A");
  Poser(b, "S", juste ? "C1" : "B");
  return true;
}

// 282 : E sur E0 (fausse : E à -50° autour de A).
bool JouerEquidistance(Balayeur& b, bool juste) {
  if (juste)
    Poser(b, "E", "E0");
  else
    b.DeplacerPoint("E", X(b, "A") + 5 * std::cos(-50 * M_PI / 180), Y(b, "A") + 5 * std::sin(-50 * M_PI / 180));
  return true;
}

// 283 et 284 : D sur D0 (fausse : une unité vers l'axe).
bool JouerSymetriquePoint(Balayeur& b, bool juste) {
  Poser(b, "D", "D0", juste ? 0 : -1);
  return true;
}

// 285 : C et D sur la médiatrice de [AB], à 2,5 de part et d'autre du milieu
// (fausse : sur A et B).
bool JouerMediatrice(Balayeur& b, bool juste) {
  if (!juste) {
    Poser(b, "C", "A");
    Poser(b, "D", "B");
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
  Poser(b, "R", juste ? "C1" : "B");
  return true;
}

// 288 : les six sommets bleus sur leurs images par O (fausse : le dernier une
// unité à gauche).
bool JouerFigureCentrale(Balayeur& b, bool juste) {
  for (const char* s : {"A", "B", "C", "D", "E", "F"})
    Poser(b, std::string(s) + "1", std::string(s) + "2", !juste && s[0] == 'F' ? -1 : 0);
  return true;
}

// 289 : la case attendue, et le point bleu sur le centre s'il y en a un
// (fausse : « Oui » avec le point bleu une unité à côté du centre, ou « Oui »
// quand il n'y a pas de centre).
bool JouerCentreSymetrie(Balayeur& b, bool juste) {
  const bool oui = b.c.casesAttendues.Contient(1);
  const int k = juste ? (oui ? 1 : 2) : 1;
  if (!b.c.cases[k].choisie) b.CliquerCase(k);
  if (oui) Poser(b, "a1", "a3", juste ? 0 : 1);
  return true;
}

const bool inscrit = InscrireBalayage({7,
                                       {{277, 280}, {282, 286}, {288, 290}},
                                       {
                                           {277, 279, JouerImageAxiale},
                                           {280, 280, JouerAxeAngle},
                                           {282, 282, JouerEquidistance},
                                           {283, 284, JouerSymetriquePoint},
                                           {285, 285, JouerMediatrice},
                                           {286, 286, JouerBissectrice, /*sansSolution*/ true},
                                           {288, 288, JouerFigureCentrale},
                                           {289, 289, JouerCentreSymetrie},
                                       }});

}  // namespace
