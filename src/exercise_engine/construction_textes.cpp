// Champs de réponse, étiquettes, lignes de l'énoncé et de la solution.
#include <algorithm>
#include <string>

#include "exercise_engine/construction_question.h"
#include "page_engine/cadres.h"
#include "page_engine/createurs.h"

namespace {

// Haut du premier champ seul, et du dernier quand il y en a plusieurs.
constexpr int hautChampSeul = 251;
constexpr int hautDernierChamp = 263;
constexpr int ecartChamps = 28;
// Fields are aligned on this right edge, so a wider one grows to the left: a width of 100 starts
// at 421 - 100 = 321.
constexpr int bordDroitChamps = 421;
// Haut de la boîte du texte de l'énoncé dans leur parent commun.
constexpr int hautTexteEnonce = 27;

}  // namespace

// Sets the count and puts the three fields in their starting state in one pass: fields beyond n
// are hidden, the others are placed, emptied, made writable and shown. A count outside 0 to 3 is
// brought back into that range, and a missing control is skipped without changing nbReponses.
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
    // With several fields the last one stays at 263 and the others stack above it: for n = 3 the
    // tops are 207, 235 and 263, for n = 2 they are 235 and 263.
    const int haut = n == 1 ? hautChampSeul : hautDernierChamp - (n - k) * ecartChamps;
    s->DefinirLimites(bordDroitChamps - largeur, haut, largeur, s->Hauteur());
    s->DefinirLongueurMax(longueurMaxReponse);
    s->DefinirTexte("");
    s->DefinirLectureSeule(false);
    s->Montrer();
  }
}

void DefinirNombreReponses(TdonneesCommunes& c, int n) { PreparerReponses(c, n, largeurReponseStandard); }

// Turns the field's pixel position into text columns of 8 pixels and lines of 18 pixels. The
// fields must therefore be placed by PreparerReponses first, or the label follows their old
// position. A field with its top at 251 gives line (251 - 27) / 18, about 12.44.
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
  AjusterCadres(c.zoneTexteEnonce);
  AjusterCases(c);
}

// Writes at a fixed line and leaves ligneSolution alone, so lines added later by
// AjouterLigneSolution do not take this text into account.
void AfficherTexteSolution(TdonneesCommunes& c) {
  if (!c.texteSolution.empty()) EcrireSolution(c, c.texteSolution, 3);
}
