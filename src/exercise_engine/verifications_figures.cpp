// Les vérifications des figures construites par l'élève : le diagramme
// statistique, la surface de cases du damier et la base du prisme.
#include <algorithm>
#include <string>
#include <vector>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/grille_cases.h"
#include "page_engine/objets.h"
#include "page_engine/nombres.h"
#include "page_engine/tableaux.h"
#include "page_engine/prisme_grille.h"
#include "exercise_engine/verifications.h"

namespace {

constexpr int diagrammeBarres = 1;
constexpr int diagrammeTableauSemiCirculaire = 4;
constexpr int diagrammeTableauCirculaire = 5;
constexpr int diagrammeHistogramme = 6;

// Le nom d'une catégorie dans les messages ; les classes d'un histogramme
// n'ont pas de nom : on les écrit par leurs bornes.
std::string NomCategorie(const TobjetDiagramme& d, int i) {
  if (d.typeDiagramme != diagrammeHistogramme) return d.nomsCategories[i];
  const double largeur = d.finPremiereClasse - d.debutClasses;
  return "[" + ReelEnTexteVirgule(d.debutClasses + (i - 1) * largeur) + " ; " +
         ReelEnTexteVirgule(d.debutClasses + i * largeur) + "[";
}

// Ce que les prédicats du moteur de pages disent des cases choisies : leur
// nombre, un seul morceau, un trou. Sans damier ni prisme, aucune case.
struct Tmorceau {
  int nombre = 0;
  bool connexe = true;
  bool troue = false;
};

Tmorceau MorceauDamier(const TdonneesCommunes& c) {
  const TobjetGrilleCases* g = GrilleCasesDe(c.zoneFigureEnonce);
  if (!g) return {};
  return {NombreCasesCochees(*g), CasesConnexes(*g), SurfaceTrouee(*g)};
}

Tmorceau MorceauPrisme(const TdonneesCommunes& c) {
  const TobjetPrisme* p = PrismeDe(c.zoneFigureEnonce);
  if (!p) return {};
  return {NombreCasesBase(*p), BaseConnexe(*p), BaseTrouee(*p)};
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
bool VerifierMorceau(TdonneesCommunes& c, const Tmorceau& cases, const Tmessages& messages, int niveau) {
  if (cases.nombre == 0) return Refuser(c, messages.aucune);
  if (niveau >= 2 && !cases.connexe) return Refuser(c, messages.plusieurs);
  if (niveau >= 3 && cases.troue) return Refuser(c, messages.trouee);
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
  // Le verdict de la question suit l'image, même après un essai faux.
  c.resultatQuestion = resultatJuste;
  AfficherJuste(c);
  o->verrouille = true;
}

bool VerifierSurface(TdonneesCommunes& c) { return VerifierMorceau(c, MorceauDamier(c), messagesSurface, 1); }
bool VerifierSurfaceUnique(TdonneesCommunes& c) { return VerifierMorceau(c, MorceauDamier(c), messagesSurface, 2); }
bool VerifierSurfaceNonTrouee(TdonneesCommunes& c) {
  return VerifierMorceau(c, MorceauDamier(c), messagesSurface, 3);
}
bool VerifierPrisme(TdonneesCommunes& c) { return VerifierMorceau(c, MorceauPrisme(c), messagesPrisme, 1); }
bool VerifierPrismeUnique(TdonneesCommunes& c) { return VerifierMorceau(c, MorceauPrisme(c), messagesPrisme, 2); }
bool VerifierPrismePlein(TdonneesCommunes& c) { return VerifierMorceau(c, MorceauPrisme(c), messagesPrisme, 3); }
