// Les arbres du catalogue : lecture des données compilées dans le programme,
// remplissage des vues, table des destinations des deux index.
#include "main_window/arbres.h"

#include <charconv>
#include <string_view>

#include "main_window/fenetre_principale.h"

// Fabriqués à la construction depuis src/main_window/donnees/*.txt.
extern const char donnees_arbre_choix_exercice[];
extern const char donnees_arbre_choix_cours[];
extern const char donnees_arbre_choix_figuranime[];
extern const char donnees_arbre_par_theme[];
extern const char donnees_arbre_alphabetique[];

namespace {

// "\r" is stripped at the end, so lines ending in "\r\n" parse like the others. The result is a
// view into the caller's text, which must outlive it.
std::string_view SansBlancs(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Lit un entier en tête de s (après des blancs) et avance s ; faux s'il n'y en a pas.
bool LireEntier(std::string_view& s, int& valeur) {
  s = SansBlancs(s);
  // from_chars skips no leading blanks, hence the trim above. A number too large for an int is an
  // error too, and valeur then keeps its previous value.
  auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), valeur);
  if (erreur != std::errc() || fin == s.data()) return false;
  s.remove_prefix(size_t(fin - s.data()));
  return true;
}

// A blank field is valid and leaves the default destination. "cours 12" gives destinationCours and
// page 12; "cours 0", "cours 12 a" or an unknown word return false with d still at its defaults,
// since genre and page are written last.
bool LireDestination(std::string_view s, TdestinationIndex& d) {
  s = SansBlancs(s);
  d = {};
  if (s.empty()) return true;
  if (s == "note") {
    d.genre = destinationNote;
    return true;
  }
  TgenreDestination genre;
  if (s.starts_with("cours ")) {
    genre = destinationCours;
    s.remove_prefix(6);
  } else if (s.starts_with("figuranime ")) {
    genre = destinationFiguranime;
    s.remove_prefix(11);
  } else {
    return false;
  }
  int page = 0;
  if (!LireEntier(s, page) || !SansBlancs(s).empty() || page <= 0) return false;
  d.genre = genre;
  d.page = page;
  return true;
}

const char* Donnees(TarbreCatalogue a) {
  switch (a) {
    case arbreExercices: return donnees_arbre_choix_exercice;
    case arbreCours: return donnees_arbre_choix_cours;
    case arbreFiguranimes: return donnees_arbre_choix_figuranime;
    case arbreParTheme: return donnees_arbre_par_theme;
    case arbreAlphabetique: return donnees_arbre_alphabetique;
  }
  return "";
}

// La destination du nœud d'indice i d'un index, s'il existe.
TdestinationIndex DestinationNoeud(TarbreCatalogue a, int i) {
  const auto& noeuds = NoeudsCatalogue(a);
  if (i < 0 || i >= int(noeuds.size())) return {};
  return noeuds[size_t(i)].destination;
}

}  // namespace

// With three nodes already read, "3 1 |Angles| cours 4" adds node 3 at depth 1. A line that fails
// a test is skipped and reading goes on.
std::vector<TnoeudCatalogue> LireDonneesArbre(const std::string& texte) {
  std::vector<TnoeudCatalogue> noeuds;
  std::string_view reste(texte);
  while (!reste.empty()) {
    const size_t fin = reste.find('\n');
    std::string_view ligne = reste.substr(0, fin);
    // Without the npos test, fin + 1 would wrap to 0 and the last line would be read again
    // endlessly.
    reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
    if (SansBlancs(ligne).empty() || SansBlancs(ligne).front() == '#') continue;
    // indice profondeur |texte| destination : le texte va jusqu'à la dernière barre.
    const size_t debut = ligne.find('|'), finTexte = ligne.rfind('|');
    // A single bar makes both positions equal and the line is skipped. In "0 0 |a|b| note" the
    // text is "a|b".
    if (debut == std::string_view::npos || finTexte == debut) continue;
    std::string_view tete = ligne.substr(0, debut);
    TnoeudCatalogue n;
    if (!LireEntier(tete, n.indice) || !LireEntier(tete, n.niveau) || !SansBlancs(tete).empty()) continue;
    if (!LireDestination(ligne.substr(finTexte + 1), n.destination)) continue;
    // The first node must be at depth 0, and a node is at most one level below its predecessor;
    // RemplirArbre relies on this.
    const int niveauMax = noeuds.empty() ? 0 : noeuds.back().niveau + 1;
    // The index must equal the position in the list, so skipping a line also drops those after it
    // until one carries the missing index.
    if (n.indice != int(noeuds.size()) || n.niveau < 0 || n.niveau > niveauMax) continue;
    n.texte = std::string(ligne.substr(debut + 1, finTexte - debut - 1));
    noeuds.push_back(std::move(n));
  }
  return noeuds;
}

const std::vector<TnoeudCatalogue>& NoeudsCatalogue(TarbreCatalogue arbre) {
  // Built once, on the first call, and kept until the program ends, so returned references stay
  // valid. The initialisers must follow the order of the TarbreCatalogue values, which index this
  // array.
  static const std::vector<TnoeudCatalogue> arbres[nombreArbresCatalogue] = {
      LireDonneesArbre(Donnees(arbreExercices)), LireDonneesArbre(Donnees(arbreCours)),
      LireDonneesArbre(Donnees(arbreFiguranimes)), LireDonneesArbre(Donnees(arbreParTheme)),
      LireDonneesArbre(Donnees(arbreAlphabetique))};
  static const std::vector<TnoeudCatalogue> aucun;
  const int i = int(arbre);
  return i >= 0 && i < nombreArbresCatalogue ? arbres[i] : aucun;
}

// A number is a base plus a node position: baseIndexTheme + 5 is node 5 of the theme index.
// Outside both ranges, the default destination is returned.
TdestinationIndex DestinationIndex(int numero) {
  const int nbTheme = int(NoeudsCatalogue(arbreParTheme).size());
  const int nbAlpha = int(NoeudsCatalogue(arbreAlphabetique).size());
  if (numero >= baseIndexTheme && numero < baseIndexTheme + nbTheme)
    return DestinationNoeud(arbreParTheme, numero - baseIndexTheme);
  if (numero >= baseIndexAlphabetique && numero < baseIndexAlphabetique + nbAlpha)
    return DestinationNoeud(arbreAlphabetique, numero - baseIndexAlphabetique);
  return {};
}

void RemplirArbre(Tarbre& vue, TarbreCatalogue arbre) {
  vue.Vider();
  // chaine[p] : le dernier nœud ajouté à la profondeur p.
  std::vector<TnoeudArbre*> chaine;
  for (const TnoeudCatalogue& n : NoeudsCatalogue(arbre)) {
    // Cutting the chain to the node's depth leaves its parent last. For depths 0, 1, 1, 0, the
    // second 1 drops its sibling and hangs from the first node, and the last 0 empties the chain
    // and becomes a root. As depth grows by at most one, resize never adds null pointers.
    chaine.resize(size_t(n.niveau));
    TnoeudArbre* parent = chaine.empty() ? nullptr : chaine.back();
    chaine.push_back(vue.AjouterNoeud(parent, n.texte));
  }
}

void RemplirArbres(TfenetrePrincipale& f) {
  RemplirArbre(*f.ArbreChoixExercice, arbreExercices);
  RemplirArbre(*f.ArbreChoixCours, arbreCours);
  RemplirArbre(*f.ArbreChoixFiguranime, arbreFiguranimes);
  RemplirArbre(*f.ArbreParTheme, arbreParTheme);
  RemplirArbre(*f.ArbreAlphabetique, arbreAlphabetique);
  // La préparation de la fenêtre le refait à son tour ; déployer deux fois ne change rien.
  DeployerRubriquesCours(*f.ArbreChoixCours);
}

void DeployerRubriquesCours(Tarbre& arbre) {
  for (int i = 0; i < arbre.NombreNoeuds(); ++i) {
    TnoeudArbre* n = arbre.Noeud(i);
    // Top-level nodes are left as they are; deeper nodes with children are unfolded.
    if (n->niveau > 0 && n->AEnfants()) arbre.Deployer(n);
  }
}
