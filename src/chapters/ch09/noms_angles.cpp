// Chapitre 9, « Vocabulaire des angles » : deux droites coupées par une
// sécante ; une phrase nomme un angle et laisse l'autre de la paire
// (alternes-internes, correspondants) en blanc, l'élève tape son nom.
#include <string>

#include "chapters/ch09/exo5ch09.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/zone.h"

namespace {

// Le code d'une question : lettres 1 à 3, l'angle donné ; 4 à 6, l'angle
// attendu (5 son sommet, 4 un point d'un côté, 6 et la suite ceux de l'autre).
const char* const codesExo357[] = {"EABGBAD", "FBACABH", "ABGEABH"};
const char* const codesExo358[] = {"FBHEABH", "ABGDAC", "EADFBAD"};

void PoserPhrase(TdonneesCommunes& c, const char* titre, const char* code, const char* fin) {
  DefinirExercice(c, titre, 3, 1, coursVocabulaireAnglesCh09);
  c.pointsConnus = "ABCDEFGH";
  UnChampReponse(c, typeReponseNomAngle);
  EncadrerEnonce(c, 43, 4);
  EcrireLignesEnonce(c, {{2, "Quel nom permet de compléter la phrase ci$-dessous ?"},
                         {11, "Répondre juste avec les 3 lettres du nom de l'angle."}});

  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  struct Tpoint {
    const char* nom;
    double x, y, dx, dy;
  };
  const Tpoint points[] = {{"A", -1, -2, -0.8, 0.9},  {"B", 0, 2, 0.3, 0.9},    {"C", 4, -2, 0.2, 0.9},
                           {"D", -1.5, -4, 0.3, 0.4}, {"E", -4, -2, -0.2, 0.9}, {"F", -4, 1, -0.2, 0.9},
                           {"G", 4, 3, 0.2, 0.9},     {"H", 0.5, 4, 0.3, 0.4}};
  for (const Tpoint& p : points) AjouterPoint(z, p.nom, clNoir, p.x, p.y, p.dx, p.dy);
  AjouterSegment(z, "D", "H", clNoir);
  AjouterSegment(z, "E", "C", clNoir);
  AjouterSegment(z, "F", "G", clNoir);
  // Les deux intersections sans leur carré, leur nom gardé.
  ChangerEpaisseur(z, "A", 0);
  ChangerEpaisseur(z, "B", 0);

  const std::string k = code;
  c.textesAttendus[1] = k.substr(4, 1) + k.substr(3, 1) + ";" + k.substr(5);
  EcrireEnonce(c, "Les angles $3" + k.substr(0, 3) + "$1 et $3......$1 " + fin, 3.5);
  c.texteSolution = "Les angles $3" + k.substr(0, 3) + "$1 et $3" + k.substr(3, 3) + "$1 " + fin;
}

void PhraseAlternesInternesExo357(TdonneesCommunes& c) {
  PoserPhrase(c, "Angles alternes-internes", LigneDeTable(codesExo357, c.question), "sont alternes$-internes.");
}
void PhraseCorrespondantsExo358(TdonneesCommunes& c) {
  PoserPhrase(c, "Angles correspondants", LigneDeTable(codesExo358, c.question), "sont correspondants.");
}

void EnonceExo357(TdonneesCommunes& c) { PhraseAlternesInternesExo357(c); }
void EnonceExo358(TdonneesCommunes& c) { PhraseCorrespondantsExo358(c); }

const TexerciceChapitre lignes[] = {
    {357, 357, EnonceExo357},
    {358, 358, EnonceExo358},
};

}  // namespace

const TgroupeExercices exercicesNomsAnglesCh09 = lignes;
