// Champs de réponse, étiquettes, lignes de l'énoncé et de la solution.
#include <algorithm>
#include <memory>
#include <string>

#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/peinture.h"
#include "platform/canevas.h"
#include "platform/image.h"

namespace {

// Haut du premier champ seul, et du dernier quand il y en a plusieurs.
constexpr int hautChampSeul = 251;
constexpr int hautDernierChamp = 263;
constexpr int ecartChamps = 28;
constexpr int bordDroitChamps = 421;
// Ce qui sépare au moins la fin d'une ligne du bord droit de son cadre.
constexpr double margeCadre = 4;
// Haut de la boîte du texte de l'énoncé dans leur parent commun.
constexpr int hautTexteEnonce = 27;

}  // namespace

void PreparerReponses(TdonneesCommunes& c, int n, int largeur) {
  n = std::clamp(n, 0, 3);
  c.nbReponses = static_cast<unsigned char>(n);
  for (int k = 1; k <= 3; ++k) {
    Tsaisie* s = c.reponses[k].saisie;
    if (!s) continue;
    if (k > n) {
      s->Cacher();
      continue;
    }
    const int haut = n == 1 ? hautChampSeul : hautDernierChamp - (n - k) * ecartChamps;
    s->DefinirLimites(bordDroitChamps - largeur, haut, largeur, s->Hauteur());
    s->DefinirLongueurMax(longueurMaxReponse);
    s->DefinirTexte("");
    s->DefinirLectureSeule(false);
    s->Montrer();
  }
}

void DefinirNombreReponses(TdonneesCommunes& c, int n) { PreparerReponses(c, n, largeurReponseStandard); }

void EcrireEtiquetteReponse(TdonneesCommunes& c, int k, const std::string& texte, double decalage) {
  Tsaisie* s = c.reponses[k].saisie;
  if (!s || !c.zoneTexteEnonce) return;
  const double colonne = s->Gauche() / 8.0 - decalage - c.zoneTexteEnonce->marge;
  const double ligne = (s->Haut() - hautTexteEnonce) / 18.0;
  AjouterTexte(c.zoneTexteEnonce, texte, clNoir, colonne, ligne);
}

void EtiqueterReponse(TdonneesCommunes& c) { EcrireEtiquetteReponse(c, 1, "Réponse :", 8); }

void EtiqueterReponsesAB(TdonneesCommunes& c) {
  EcrireEtiquetteReponse(c, 1, "Réponse a :", 10);
  EcrireEtiquetteReponse(c, 2, "Réponse b :", 10);
}

void EtiqueterReponsesABC(TdonneesCommunes& c) {
  EtiqueterReponsesAB(c);
  EcrireEtiquetteReponse(c, 3, "Réponse c :", 10);
}

void EcrireEnonce(TdonneesCommunes& c, const std::string& texte, double ligne) {
  AjouterLigneTexte(c.zoneTexteEnonce, texte, ligne);
}

void EcrireSolution(TdonneesCommunes& c, const std::string& texte, double ligne) {
  AjouterTexteNoir(c.zoneTexteSolution, texte, 14, ligne + 0.5);
}

void AjouterLigneSolution(TdonneesCommunes& c, const std::string& texte) {
  // Les balises hautes demandent un peu de place au-dessus d'elles, sauf en
  // première ligne.
  double supplement = 0;
  if (c.ligneSolution > premiereLigneSolution) {
    if (texte.find("$5") != std::string::npos) supplement = 0.2;
    if (texte.find("$3") != std::string::npos) supplement = std::max(supplement, 0.3);
    if (texte.find("$F") != std::string::npos) supplement = std::max(supplement, 0.5);
  }
  c.ligneSolution += supplement;
  EcrireSolution(c, texte, c.ligneSolution);
  c.ligneSolution += 1;
}

void EcrireRemarqueHasard(TdonneesCommunes& c, double ligne) {
  EcrireEnonce(c, "Remarque : les données sont choisies au hasard :", ligne);
  EcrireEnonce(c, "elles changent à chaque fois qu'on fait l'exercice.", ligne + 1);
}

void EncadrerEnonce(TdonneesCommunes& c, double largeur, double hauteur) {
  AjouterCadreEnonce(c.zoneTexteEnonce, largeur, hauteur);
}

void AjusterCadresEnonce(TdonneesCommunes& c) {
  Tzone* z = c.zoneTexteEnonce;
  if (!z) return;
  std::unique_ptr<Tcanevas> brouillon;
  for (int i = 1; i <= z->nbObjets; ++i) {
    Tobjet* cadre = Objet(z, i);
    if (cadre->genre != genreCadre) continue;
    const double droite = cadre->x + cadre->largeur;
    double fin = 0;
    for (int j = 1; j <= z->nbObjets; ++j) {
      Tobjet* t = Objet(z, j);
      if (t->genre != genreTexte || !t->afficher || t->formule) continue;
      if (t->x < cadre->x || t->x >= droite || t->y < cadre->y || t->y >= cadre->y + cadre->hauteur) continue;
      if (!brouillon) brouillon = CreerCanevasImage(Timage::Creer(std::max(z->largeur, 1), 40));
      // Dessinée à part, la ligne dit où elle finit (xFin).
      const double y = t->y;
      t->y = 0;
      DessinerObjet(z, *brouillon, j);
      t->y = y;
      fin = std::max(fin, t->xFin);
    }
    cadre->largeurAjustee = fin + margeCadre > droite ? fin + margeCadre - cadre->x : 0;
  }
}

void AfficherTexteSolution(TdonneesCommunes& c) {
  if (!c.texteSolution.empty()) EcrireSolution(c, c.texteSolution, 3);
}
