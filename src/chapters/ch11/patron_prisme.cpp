// Chapitre 11, construire un patron de prisme droit (484) : la base du haut
// tient à la bande latérale ; l'élève glisse les sommets bleus de la ligne
// rouge pour obtenir le contour d'un patron symétrique par rapport à la ligne
// grise, puis six segments pointillés sur les lignes de pliage manquantes.
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "chapters/ch11/segments_glisses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr int drapeauContour = 10;
constexpr int nbPliages = 6;

struct TsommetPatron {
  const char* nom;
  double x, y;
};

// La bande latérale de -9 à 11 sur 8 de haut, pliée en x = -6, -4, -2, 1 et 6 ;
// la base du haut sur [A0A5], son image sur [A13A8].
const TsommetPatron sommetsFixes[] = {
    {"A0", 1, 4},    {"A1", 1, 7},   {"A2", 3, 7},   {"A3", 3, 9},    {"A4", 6, 9},    {"A5", 6, 4},
    {"A6", 11, 4},   {"A7", 11, -4}, {"A8", 6, -4},  {"A9", 6, -9},   {"A10", 3, -9},  {"A11", 3, -7},
    {"A12", 1, -7},  {"A13", 1, -4}, {"A14", -9, -4}, {"A15", -9, 4}, {"C1", -6, 4},   {"C2", -4, 4},
    {"C3", -2, 4},   {"C4", -2, -4}, {"C5", -4, -4}, {"C6", -6, -4},
};

// Les sommets bleus à leur départ.
const TsommetPatron sommetsMobiles[] = {
    {"B6", 10, 3}, {"B7", 9, -2},  {"B8", 7, -3},   {"B9", 8, -7},   {"B10", 5, -8},
    {"B11", 1, -8}, {"B12", -2, -7}, {"B13", 0, -5}, {"B14", -8, -2}, {"B15", -8, 1},
};

// Les lignes de pliage que l'élève doit poser ([A0A5] est déjà tracée).
const char* const pliages[nbPliages][2] = {{"A5", "A8"}, {"A0", "A13"}, {"C1", "C6"},
                                           {"C2", "C5"}, {"C3", "C4"},  {"A8", "A13"}};

void EnonceExo484(TdonneesCommunes& c) {
  DefinirExercice(c, "Construire un patron de prisme droit", 1, 8, 1112);
  c.texteSolution.clear();
  EncadrerEnonce(c, 42.5, 5.5);
  EcrireLignesEnonce(c, {{2, "Déplacer les sommets bleus de la ligne rouge de façon"},
                         {3, "à obtenir le contour d'un patron de prisme droit et"},
                         {4, "de façon que la ligne grise soit un axe de symétrie."},
                         {5, "Placer ensuite les lignes de pliage manquantes."}});
  PlacerQuadrillageSansAxes(c, 2.1, 1.3);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  for (const TsommetPatron& p : {TsommetPatron{"P0", 0, 0}, TsommetPatron{"P1", 1, 0}}) {
    AjouterPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
    CacherObjet(z, p.nom);
  }
  AjouterDroite(z, "P0", "P1", couleurConstruction, styleTraitPlein, 1);
  for (const TsommetPatron& p : sommetsFixes) {
    AjouterPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
    CacherObjet(z, p.nom);
  }
  for (const TsommetPatron& p : sommetsMobiles) {
    AjouterPointGrille(z, p.nom, couleurPointMobile, p.x, p.y, -13, 13, 1, -10, 10, 1, 0, 0);
    ChangerEtiquette(z, p.nom, "");
  }
  AjouterSegmentStyle(z, "A0", "A5", clNoir, styleTraitPointille, 1);
  AjouterSegmentsGlissesCh11(z, nbPliages, 0);
  AjouterPolygone(z, "p2", "A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15", clNoir);
  CacherObjet(z, "p2");
  AjouterPolygone(z, "p3", "A0 A1 A2 A3 A4 A5 B6 B7 B8 B9 B10 B11 B12 B13 B14 B15", clRouge);
  ChangerEpaisseur(z, "p3", 2);
}

// Une ligne de pliage qu'aucun des six segments ne couvre compte pour fausse.
void CompterPliageFauxExo484(Tzone* z, const std::string& p, const std::string& q) {
  if (!SegmentPoseCh11(z, p, q, 1, nbPliages)) ++z->valeurs[4];
}

void ValiderExo484(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->drapeaux[drapeauContour] = MemePolygone(z, "p2", "p3");
  z->valeurs[4] = 0;
  for (const auto& pliage : pliages) CompterPliageFauxExo484(z, pliage[0], pliage[1]);
  if (z->drapeaux[drapeauContour] && z->valeurs[4] == 0) {
    c.texteSolution = "Le patron est correctement dessiné.";
    AccepterReponse(c);
    return;
  }
  if (!z->drapeaux[drapeauContour]) AjouterLigneSolution(c, "Le contour du patron est faux.");
  if (z->valeurs[4] == 1) AjouterLigneSolution(c, "Une ligne de pliage n'est pas correctement placée.");
  if (z->valeurs[4] > 1) AjouterLigneSolution(c, "Plusieurs lignes de pliage ne sont pas correctement placées.");
  AfficherFaux(c);
}

const TexerciceChapitre lignes[] = {
    {484, 484, EnonceExo484, ValiderExo484},
};

}  // namespace

const TgroupeExercices exercicesPatronPrismeCh11 = lignes;
