// Chapitre 7, « Revoir les acquis - Symétrie axiale », symétriques de figures
// usuelles (277 à 280). Dans 277 à 279, l'élève tire deux points bleus de la
// grille qui portent une demi-droite, une droite ou un cercle rouge jusqu'à
// l'image de l'objet vert par la droite (d) ; dans 280, il place l'axe de
// symétrie d'un angle tiré au hasard, avec un rapporteur imposé.
#include <string>

#include "chapters/ch07/exo5ch07.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"

namespace {

constexpr int coursSymetrieAxiale = 1145;

// Ce qui change d'un exercice à l'autre de 277 à 279.
struct TobjetAImager {
  TobjetUsuelCh07 objet;
  const char* titre;
  double largeurCadre;
  const char* lignes[3];
  const char* texteSolution;
  const char* texteFaux;
};

const TobjetAImager objetsExo277[] = {
    {TobjetUsuelCh07::demiDroite,
     "Image d'une demi-droite par une symétrie axiale",
     35,
     {" Déplacer les points bleus de façon que la", "demi$-droite rouge soit la symétrique de la",
      "demi$-droite verte par rapport à la droite (d)."},
     "Les deux demi$-droites sont bien symétriques par rapport à la droite (d).",
     "Les deux demi$-droites ne sont pas symétriques par rapport à la droite (d)."},
    {TobjetUsuelCh07::droite,
     "Image d'une droite par une symétrie axiale",
     33.5,
     {"Déplacer les points bleus de façon que la", "droite rouge soit la symétrique de la droite",
      "verte par rapport à la droite (d)."},
     "Les deux droites sont bien symétriques par rapport à la droite (d).",
     "Les deux droites ne sont pas symétriques par rapport à la droite (d)."},
    {TobjetUsuelCh07::cercle,
     "Image d'un cercle par une symétrie axiale",
     33,
     {"Déplacer les points bleus de façon que le", "cercle rouge soit le symétrique du cercle",
      "vert par rapport à la droite (d)."},
     "Les deux cercles sont bien symétriques par rapport à la droite (d).",
     "Les deux cercles ne sont pas symétriques par rapport à la droite (d)."},
};

const TobjetAImager& ObjetExo277(const TdonneesCommunes& c) {
  return c.exercice >= 279 ? objetsExo277[2] : c.exercice == 278 ? objetsExo277[1] : objetsExo277[0];
}

// Les points verts, le point T de l'axe et l'étiquette de (d), par question.
struct TaxeExo277 {
  double xA, yA, xB, yB, xT, yT;
  double dyEtiquette;
};

const TaxeExo277 axesDroites277[] = {
    {-2, -3, -3, 0, 0, 2, -0.5}, {-2, -3, -3, 0, 2, 2, 0.2}, {-2, -3, -3, 0, 2, -2, -1.5}};
const TaxeExo277 axesCercles279[] = {
    {-4, -1, -4, 6, 0, 2, -0.5}, {-3, 4, -3, 1, 2, 2, 0.2}, {3, 2, -1, 2, 2, -2, -1.5}};

// L'axe (d), nommé par le point O, et les points verts avec leurs images cachées.
void PlacerAxeEtPointsVertsExo277(Tzone* z, const TaxeExo277& a) {
  AjouterPointComplet(z, "O", "(d)", 0, 0, 0.3, a.dyEtiquette, clNoir, 0);
  AjouterPoint(z, "T", clNoir, a.xT, a.yT, 0, 0);
  CacherObjet(z, "T");
  AjouterPointSansEtiquette(z, "A", clVert, a.xA, a.yA);
  AjouterPointSansEtiquette(z, "B", clVert, a.xB, a.yB);
  AjouterDroite(z, "O", "T", clNoir, styleTraitPlein, 1);
  AjouterSymetriqueAxial(z, "A1", "(OT)", "A", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "B1", "(OT)", "B", 0, 0, clNoir);
  CacherObjet(z, "A1");
  CacherObjet(z, "B1");
}

void EnonceExo277(TdonneesCommunes& c) {
  const TobjetAImager& e = ObjetExo277(c);
  c.nbQuestions = 3;
  c.baremeQuestion = 3;
  c.coursARevoir = coursSymetrieAxiale;
  PlacerQuadrillageSansAxes(c, 1.5);
  Tzone* z = c.zoneFigureEnonce;

  AjouterPointGrille(z, "A2", clBleu, -6, -7, -7, 7, 1, -7, 7, 1, 0, 0);
  AjouterPointGrille(z, "B2", clBleu, -3, -7, -7, 7, 1, -7, 7, 1, 0, 0);
  ChangerEtiquette(z, "A2", "");
  ChangerEtiquette(z, "B2", "");
  EncadrerEnonce(c, e.largeurCadre, 4.5);
  for (int k = 0; k < 3; ++k) EcrireEnonce(c, e.lignes[k], k + 2);
  c.titreExercice = e.titre;
  c.texteSolution = e.texteSolution;

  AjouterObjetUsuelCh07(z, e.objet, "A2", "B2", "C2", clRouge);
  const bool cercle = e.objet == TobjetUsuelCh07::cercle;
  PlacerAxeEtPointsVertsExo277(z, LigneDeTable(cercle ? axesCercles279 : axesDroites277, c.question));
  AjouterObjetUsuelCh07(z, e.objet, "A", "B", "C1", clLime);
}

void ValiderExo277(TdonneesCommunes& c) {
  if (ObjetRougeImageCh07(c.zoneFigureEnonce, ObjetExo277(c).objet)) return AccepterReponse(c);
  // Une ligne pour que l'élève sache ce qui est jugé, avant de corriger.
  EcrireSolution(c, ObjetExo277(c).texteFaux, premiereLigneSolution);
  AfficherFaux(c);
}

// ---------------------------------------------------------------- 280

void EnonceExo280(TdonneesCommunes& c) {
  c.nbQuestions = 2;
  c.baremeQuestion = 3;
  c.coursARevoir = coursSymetrieAxiale;
  EcrireRemarqueHasard(c, 9);
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  ImposerOutil(c, typeOutilRapporteur);
  z->outils[1].viseeVisible = false;
  z->outils[1].rayon = 4.0;
  c.reponseAcceptee = true;
  EncadrerEnonce(c, 36.5, 4);
  EcrireEnonce(c, "Placer les points bleus de façon que la droite", 2);
  EcrireEnonce(c, "verte soit l'axe de symétrie de l'angle $3BAC$1.", 3.5);

  // Aigu à la première question, obtus à la seconde.
  PlacerAngleAuHasardCh07(c, -1, 0.8);
  AjouterPointLibre(z, "R", clBleu, 3.5, -2.5);
  AjouterPointLibre(z, "S", clBleu, 2.5, -2.5);
  ChangerEtiquette(z, "R", "");
  ChangerEtiquette(z, "S", "");
  AjouterDemiDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  AjouterDemiDroite(z, "A", "C", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "R", "S", clLime, styleTraitPlein, 1);
  DefinirAimants(z, "A B C");
  c.titreExercice = "Axe de symétrie avec un rapporteur";
  c.texteSolution = "La droite verte, qui porte la bissectrice de l'angle $3BAC$1, est bien son axe de symétrie.";
}

void ValiderExo280(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (RefuserObjetIndefiniCh07(c, "(RS)", "la droite verte n'est pas définie")) return;
  if (EcartPointDroite(z, "A", "R", "S") < 0.15 && EcartPointDroite(z, "C1", "R", "S") < 0.15)
    return AccepterReponse(c);
  EcrireSolution(c, "La droite verte n'est pas l'axe de symétrie de l'angle $3BAC$1.", premiereLigneSolution);
  EcrireSolution(c, "Elle devrait porter la bissectrice de l'angle $3BAC$1.", 4);
  AfficherFaux(c);
}

const TexerciceChapitre lignes[] = {
    {277, 279, EnonceExo277, ValiderExo277},
    {280, 280, EnonceExo280, ValiderExo280},
};

}  // namespace

const TgroupeExercices exercicesFiguresAxialesCh07 = lignes;
