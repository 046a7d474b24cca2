// Les vérifications des figures construites par l'élève : le diagramme
// statistique, la surface de cases du damier et la base du prisme.
#include <algorithm>
#include <string>
#include <vector>

#include "codes_reponses.h"
#include "construction_question.h"
#include "objets.h"
#include "outils.h"
#include "verifications.h"

namespace {

constexpr int diagrammeBarres = 1;
constexpr int diagrammeTableauSemiCirculaire = 4;
constexpr int diagrammeTableauCirculaire = 5;
constexpr int diagrammeHistogramme = 6;

const Tobjet* ObjetDeLaFigure(const TdonneesCommunes& c, int Tzone::*indice) {
  const Tzone* zone = c.zoneFigureEnonce;
  return zone ? Objet(zone, zone->*indice) : nullptr;
}

// Le nom d'une catégorie dans les messages ; les classes d'un histogramme
// n'ont pas de nom : on les écrit par leurs bornes.
std::string NomCategorie(const TobjetDiagramme& d, int i) {
  if (d.typeDiagramme != diagrammeHistogramme) return d.nomsCategories[i];
  const double largeur = d.finPremiereClasse - d.debutClasses;
  return "[" + ReelEnTexteVirgule(d.debutClasses + (i - 1) * largeur) + " ; " +
         ReelEnTexteVirgule(d.debutClasses + i * largeur) + "[";
}

// Un damier de nbColonnes x nbLignes cases numérotées ligne par ligne depuis 1,
// dont certaines sont choisies.
struct Tcases {
  int nbColonnes = 0;
  int nbLignes = 0;
  const TensembleCases* choisies = nullptr;

  int Nombre() const { return nbColonnes * nbLignes; }
  bool Choisie(int n) const { return choisies && n >= 1 && n <= Nombre() && choisies->Contient(n); }

  // Marque, depuis la case depart, les cases voisines par un côté dont l'état
  // « choisie » est celui de depart.
  void Inonder(int depart, std::vector<char>& marquees) const {
    const bool etat = Choisie(depart);
    std::vector<int> pile{depart};
    marquees[depart] = 1;
    while (!pile.empty()) {
      const int n = pile.back();
      pile.pop_back();
      const int colonne = (n - 1) % nbColonnes, ligne = (n - 1) / nbColonnes;
      const int voisines[4] = {colonne < nbColonnes - 1 ? n + 1 : 0, colonne > 0 ? n - 1 : 0,
                               ligne > 0 ? n - nbColonnes : 0, ligne < nbLignes - 1 ? n + nbColonnes : 0};
      for (int v : voisines)
        if (v != 0 && !marquees[v] && Choisie(v) == etat) {
          marquees[v] = 1;
          pile.push_back(v);
        }
    }
  }
  int NombreChoisies() const {
    int total = 0;
    for (int n = 1; n <= Nombre(); ++n) total += Choisie(n);
    return total;
  }
  // Les cases choisies forment un seul morceau (vrai sans case choisie).
  bool Connexes() const {
    std::vector<char> marquees(std::size_t(Nombre()) + 1, 0);
    int premiere = 0;
    for (int n = 1; n <= Nombre() && premiere == 0; ++n)
      if (Choisie(n)) premiere = n;
    if (premiere == 0) return true;
    Inonder(premiere, marquees);
    for (int n = 1; n <= Nombre(); ++n)
      if (Choisie(n) && !marquees[n]) return false;
    return true;
  }
  // Une case non choisie qu'on ne peut atteindre depuis le bord sans traverser
  // de case choisie.
  bool Trouees() const {
    std::vector<char> marquees(std::size_t(Nombre()) + 1, 0);
    for (int n = 1; n <= Nombre(); ++n) {
      const int colonne = (n - 1) % nbColonnes, ligne = (n - 1) / nbColonnes;
      const bool bord = colonne == 0 || colonne == nbColonnes - 1 || ligne == 0 || ligne == nbLignes - 1;
      if (bord && !Choisie(n) && !marquees[n]) Inonder(n, marquees);
    }
    for (int n = 1; n <= Nombre(); ++n)
      if (!Choisie(n) && !marquees[n]) return true;
    return false;
  }
};

Tcases CasesDamier(const TdonneesCommunes& c) {
  const Tobjet* o = ObjetDeLaFigure(c, &Tzone::objetGrilleCases);
  if (!o || !o->grilleCases) return {};
  return {o->grilleCases->nbColonnes, o->grilleCases->nbLignes, &o->grilleCases->casesChoisies};
}

Tcases CasesPrisme(const TdonneesCommunes& c) {
  const Tobjet* o = ObjetDeLaFigure(c, &Tzone::objetPrisme);
  if (!o || !o->prisme) return {};
  return {std::clamp(o->prisme->nbColonnes, 0, 255), std::clamp(o->prisme->nbRangees, 0, 255),
          &o->prisme->basesChoisies};
}

// Les lignes de refus des trois niveaux : aucune case, plusieurs morceaux, trou.
struct Tmessages {
  std::vector<std::string> aucune, plusieurs, trouee;
};

const Tmessages messagesSurface = {
    {"Vous n'avez pas créé de surface colorée.", "Modifiez votre réponse."},
    {"Vous avez créé plusieurs surfaces.", "Vous devez en créer une seule.", "Modifiez votre réponse."},
    {"La surface que vous avez créée est trouée.", "Veuillez, pour cet exercice, créer une surface non trouée."}};

const Tmessages messagesPrisme = {
    {"Vous n'avez pas créé de prisme.", "Modifiez votre réponse."},
    {"Vous avez créé plusieurs prismes.", "Vous devez en créer un seul.", "Modifiez votre réponse."},
    {"Le prisme que vous avez créé n'est pas \"plein\".", "Veuillez, pour cet exercice, créer un prisme plein."}};

bool Refuser(TdonneesCommunes& c, const std::vector<std::string>& lignes) {
  AfficherIncorrecte(c);
  for (std::size_t i = 0; i < lignes.size(); ++i) EcrireSolution(c, lignes[i], 2 + double(i));
  c.essai -= 1;
  return false;
}

// niveau 1 : des cases ; 2 : un seul morceau ; 3 : sans trou.
bool VerifierMorceau(TdonneesCommunes& c, const Tcases& cases, const Tmessages& messages, int niveau) {
  if (cases.NombreChoisies() == 0) return Refuser(c, messages.aucune);
  if (niveau >= 2 && !cases.Connexes()) return Refuser(c, messages.plusieurs);
  if (niveau >= 3 && cases.Trouees()) return Refuser(c, messages.trouee);
  return true;
}

}  // namespace

void LireValeursDiagramme(TdonneesCommunes& c, const std::string& texte) {
  Tzone* zone = c.zoneFigureEnonce;
  if (!zone) return;
  std::string reste = Court(texte);
  for (int i = 1; i <= zone->valeurs.dernier; ++i) {
    const std::size_t barre = reste.find('\\');
    zone->valeurs[i] = ArrondiEntier(TexteEnReel(reste.substr(0, barre)));
    if (barre == std::string::npos) return;
    reste.erase(0, barre + 1);
  }
}

void VerifierDiagramme(TdonneesCommunes& c) {
  Tzone* zone = c.zoneFigureEnonce;
  Tobjet* o = zone ? Objet(zone, zone->objetDiagramme) : nullptr;
  if (!o || !o->diagramme) return;
  const TobjetDiagramme& d = *o->diagramme;
  // L'élève tire des barres dans les diagrammes à barres (avec ou sans
  // tableau, histogramme), des limites de secteurs dans les autres.
  const bool barres = d.typeDiagramme == diagrammeBarres || d.typeDiagramme == diagrammeHistogramme ||
                      d.typeDiagramme == diagrammeTableauSemiCirculaire ||
                      d.typeDiagramme == diagrammeTableauCirculaire;
  c.messageErreur.clear();
  const int n = std::clamp(d.nbCategories, 0, d.valeurs.dernier);
  for (int i = 1; i <= n; ++i) {
    const int actuelle = d.valeurs[i], attendue = zone->valeurs[i];
    if (actuelle == attendue) continue;
    const bool trop = actuelle > attendue;
    c.messageErreur = std::string(barres ? "La barre pour la catégorie" : "Le secteur pour la catégorie") +
                      " \" " + NomCategorie(d, i) + " \" est trop " +
                      (barres ? (trop ? "grande" : "petite") : (trop ? "grand" : "petit")) + ".";
    break;
  }
  if (!c.messageErreur.empty()) {
    AfficherFaux(c);
    EcrireSolution(c, c.messageErreur, 3.5);
    return;
  }
  c.pointsQuestion = std::max(0, c.baremeQuestion - c.essai + 1);
  c.questionTerminee = true;
  AfficherJuste(c);
  o->verrouille = true;
}

bool VerifierSurface(TdonneesCommunes& c) { return VerifierMorceau(c, CasesDamier(c), messagesSurface, 1); }
bool VerifierSurfaceUnique(TdonneesCommunes& c) { return VerifierMorceau(c, CasesDamier(c), messagesSurface, 2); }
bool VerifierSurfaceNonTrouee(TdonneesCommunes& c) {
  return VerifierMorceau(c, CasesDamier(c), messagesSurface, 3);
}
bool VerifierPrisme(TdonneesCommunes& c) { return VerifierMorceau(c, CasesPrisme(c), messagesPrisme, 1); }
bool VerifierPrismeUnique(TdonneesCommunes& c) { return VerifierMorceau(c, CasesPrisme(c), messagesPrisme, 2); }
bool VerifierPrismePlein(TdonneesCommunes& c) { return VerifierMorceau(c, CasesPrisme(c), messagesPrisme, 3); }
