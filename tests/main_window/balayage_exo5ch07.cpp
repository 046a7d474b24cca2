// Le chapitre 7 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés, axe
// placé). Les réponses tapées (271, 273) se tirent des valeurs attendues.
#include <string>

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

const bool inscrit = InscrireBalayage({7,
                                       {{269, 271}, {273, 275}},
                                       {
                                           {269, 269, JouerExo269},
                                           {270, 270, JouerExo270},
                                           {274, 274, JouerExo274},
                                           {275, 275, JouerExo275},
                                       }});

}  // namespace
