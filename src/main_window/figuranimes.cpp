// Ouverture des pages de Figuranimes et moteur des étapes des constructions.
#include "main_window/figuranimes.h"

#include <charconv>
#include <span>
#include <string_view>

#include "exercise_engine/construction_question.h"
#include "page_engine/cadres.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "exercise_engine/donnees_communes.h"
#include "main_window/figuranimes_pages.h"
#include "page_engine/pages.h"
#include "page_engine/objets.h"
#include "page_engine/zone.h"

namespace {

constexpr int numeroMultiplicationFractions = 1501;
constexpr int premierChapitre = 1;
constexpr int dernierChapitre = 13;
constexpr int ecartBoutonsEtapes = 10;

// Toutes les pages qui ont un constructeur, fichier par fichier.
const std::span<const TpageFiguranime> pagesFiguranimes[] = {
    {&pageMultiplicationFractions, 1},
    pagesIllustrations,
    pagesTriangles,
    pagesCompas,
};

void Repeindre(Tzone* zone) {
  if (zone && zone->boite) zone->boite->Repeindre();
}

// Un nombre d'un geste « place: » ; « rN » lit reels[N] de la zone.
bool LireCoordonnee(const Tzone* zone, std::string_view t, double& v) {
  if (t.size() >= 2 && t[0] == 'r') {
    int i = 0;
    const auto r = std::from_chars(t.data() + 1, t.data() + t.size(), i);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || i < 1 || i > nbReels) return false;
    v = zone->reels[i];
    return true;
  }
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

void AppliquerGeste(Tzone* zone, std::string_view g) {
  auto apres = [&g](std::string_view prefixe, std::string_view& reste) {
    if (!g.starts_with(prefixe)) return false;
    reste = g.substr(prefixe.size());
    return !reste.empty();
  };
  std::string_view nom;
  if (g.size() >= 2 && g[0] == '+') {
    MontrerObjet(zone, std::string(g.substr(1)));
  } else if (g.size() >= 2 && g[0] == '-') {
    CacherObjet(zone, std::string(g.substr(1)));
  } else if (apres("fixe:", nom)) {
    FixerObjet(zone, std::string(nom));
  } else if (apres("mobile:", nom)) {
    RendreDeplacable(zone, std::string(nom));
  } else if (apres("bleu:", nom)) {
    ChangerCouleur(zone, std::string(nom), clBleu);
  } else if (apres("noir:", nom)) {
    ChangerCouleur(zone, std::string(nom), clNoir);
  } else if (apres("place:", nom)) {
    const auto egal = nom.find('='), pointVirgule = nom.find(';');
    if (egal == std::string_view::npos || pointVirgule == std::string_view::npos || pointVirgule < egal) return;
    double x = 0, y = 0;
    if (!LireCoordonnee(zone, nom.substr(egal + 1, pointVirgule - egal - 1), x) ||
        !LireCoordonnee(zone, nom.substr(pointVirgule + 1), y))
      return;
    PlacerPoint(zone, std::string(nom.substr(0, egal)), x, y);
  }
}

}  // namespace

const TpageFiguranime* PageDeFiguranime(int numero) {
  for (const auto& fichier : pagesFiguranimes)
    for (const TpageFiguranime& page : fichier)
      if (page.numero == numero) return &page;
  return nullptr;
}

void AppliquerGestes(Tzone* zone, const char* gestes) {
  if (!zone || !gestes) return;
  std::string_view reste(gestes);
  while (!reste.empty()) {
    const auto debut = reste.find_first_not_of(' ');
    if (debut == std::string_view::npos) break;
    reste.remove_prefix(debut);
    const auto fin = std::min(reste.find(' '), reste.size());
    AppliquerGeste(zone, reste.substr(0, fin));
    reste.remove_prefix(fin);
  }
}

void ConstruireFiguranime() {
  if (const TpageFiguranime* page = PageDeFiguranime(donneesCommunes->numeroPageFiguranime)) page->construire();
}

void OuvrirFiguranime() {
  TdonneesCommunes& c = *donneesCommunes;
  if (!c.zoneTexteFiguranime || !c.zoneFigureFiguranime) return;  // fenêtre pas encore préparée
  Tzone* texte = c.zoneTexteFiguranime;
  Tzone* figure = c.zoneFigureFiguranime;
  // Le titre d'une page qu'aucun constructeur ne remplit encore.
  c.titreFiguranime = "Page à faire";
  // Le chapitre d'une page précédente ne passe pas à une page sans constructeur.
  c.chapitreFiguranime = 0;
  // Les deux zones vidées ; la figure reste cachée tant que la page ne la montre pas.
  if (texte->boite) {
    texte->boite->DefinirCouleur(couleurFondEnonce);
    texte->boite->DefinirCurseur(crDefaut);
  }
  if (figure->boite) {
    figure->boite->DefinirCouleur(clBlanc);
    figure->boite->Cacher();
  }
  ViderZone(texte);
  ViderZone(figure);
  texte->couleurFond = couleurFondEnonce;
  texte->marge = 10;
  // Le constructeur de la page, à sa première étape.
  c.nbEtapesFiguranime = 0;
  c.etapeFiguranime = 1;
  ConstruireFiguranime();
  // Les largeurs des cadres sont comptées pour d'autres polices que les nôtres.
  AjusterCadres(texte);
  AjusterCadres(figure);
  // Le titre que le constructeur a donné.
  if (c.LabelTitreFiguranime) c.LabelTitreFiguranime->DefinirTexte(c.titreFiguranime.str());
  // Les boutons des étapes, seulement pour une construction en plusieurs étapes.
  const bool etapes = c.nbEtapesFiguranime > 1;
  if (c.BoutonAvancer && c.BoutonReculer) {
    c.BoutonAvancer->DefinirVisible(etapes);
    c.BoutonReculer->DefinirVisible(etapes);
    c.BoutonReculer->DefinirLimites(c.BoutonAvancer->Gauche() - c.BoutonAvancer->Largeur() - ecartBoutonsEtapes,
                                    c.BoutonAvancer->Haut(), c.BoutonReculer->Largeur(),
                                    c.BoutonReculer->Hauteur());
  }
  if (etapes) EtapeConstruction();
  // Une page qu'aucun constructeur n'a rangée dans un chapitre garde une légende vide.
  if (c.LabelChapitreFiguranime) {
    const bool chapitreConnu = c.chapitreFiguranime >= premierChapitre && c.chapitreFiguranime <= dernierChapitre;
    c.LabelChapitreFiguranime->DefinirTexte(chapitreConnu ? TexteParNumero(501 + c.chapitreFiguranime) : "");
  }
  // L'onglet devant, les deux boîtes repeintes dans tous les cas : elles
  // gardaient la peinture de la page d'avant (une boîte cachée se peindra
  // quand elle se montrera).
  if (c.PageControle && c.PageFiguranime && c.PageControle->FeuilleActive() != c.PageFiguranime)
    c.PageControle->DefinirFeuilleActive(c.PageFiguranime);
  Repeindre(texte);
  Repeindre(figure);
  // Un numéro sans nœud ne choisit rien.
  if (c.ArbreChoixFiguranime) {
    if (TnoeudArbre* n = c.ArbreChoixFiguranime->Noeud(c.numeroPageFiguranime - 1500))
      c.ArbreChoixFiguranime->Selectionner(n);
  }
  if (c.PageControle) c.PageControle->Repeindre();
}

void EtapeConstruction() {
  TdonneesCommunes& c = *donneesCommunes;
  const TpageFiguranime* page = PageDeFiguranime(c.numeroPageFiguranime);
  if (page && page->etapes && c.etapeFiguranime >= 1 && c.etapeFiguranime <= page->nbEtapes) {
    const TetapeFiguranime& etape = page->etapes[c.etapeFiguranime - 1];
    AppliquerGestes(c.zoneTexteFiguranime, etape.texte);
    AppliquerGestes(c.zoneFigureFiguranime, etape.figure);
  }
  if (c.BoutonAvancer) c.BoutonAvancer->DefinirActif(c.etapeFiguranime < c.nbEtapesFiguranime);
  if (c.BoutonReculer) c.BoutonReculer->DefinirActif(c.etapeFiguranime > 1);
}

namespace {
void ChangerEtape(int sens) {
  TdonneesCommunes& c = *donneesCommunes;
  const int etape = c.etapeFiguranime + sens;
  if (etape < 1 || etape > c.nbEtapesFiguranime) return;
  c.etapeFiguranime = etape;
  EtapeConstruction();
  Repeindre(c.zoneTexteFiguranime);
  Repeindre(c.zoneFigureFiguranime);
}
}  // namespace

void EtapeSuivante() { ChangerEtape(+1); }
void EtapePrecedente() { ChangerEtape(-1); }

void PreparerIllustration(int chapitre, const char* titre, int gauche, int haut, int largeur, int hauteur) {
  TdonneesCommunes& c = *donneesCommunes;
  c.chapitreFiguranime = chapitre;
  c.titreFiguranime = titre;
  PlacerZone(c, c.zoneFigureFiguranime, gauche, haut, largeur, hauteur);
}

void PreparerConstruction(int chapitre, const char* titre) {
  TdonneesCommunes& c = *donneesCommunes;
  PreparerIllustration(chapitre, titre, 340, 193, 420, 270);
  const TpageFiguranime* page = PageDeFiguranime(c.numeroPageFiguranime);
  c.nbEtapesFiguranime = page ? page->nbEtapes : 0;
  if (c.BoutonAvancer) {
    c.BoutonAvancer->DefinirGauche(680);
    c.BoutonAvancer->DefinirHaut(150);
  }
}

const char* const ligneCliquerSuite =
    "Cliquer sur le bouton \"$gSuite$N\" pour commencer le déroulement de la construction.";

void EcrireLignesConstruction(std::initializer_list<TligneConstruction> lignes) {
  Tzone* z = donneesCommunes->zoneTexteFiguranime;
  if (!z) return;
  for (const TligneConstruction& l : lignes) {
    const int avant = z->nbObjets;
    if (l.texte) AjouterLigneTexte(z, l.texte, l.ligne);
    else AjouterCadreAction(z, l.ligne, l.largeur, l.hauteur);
    if (z->nbObjets > avant && !l.montree) Objet(z, z->nbObjets)->visible = false;
  }
}

// ---------------------------------------------------------------- crochets de la zone de texte

void DessinerTexteFiguranime() {
  TdonneesCommunes& c = *donneesCommunes;
  if (c.numeroPageFiguranime != numeroMultiplicationFractions) return;
  if (c.zoneTexteFiguranime && c.zoneTexteFiguranime->boite)
    DessinerMultiplicationFractions(c.zoneTexteFiguranime->boite->Canevas());
}

bool SourisTexteFiguranime() {
  if (donneesCommunes->numeroPageFiguranime != numeroMultiplicationFractions) return false;
  return SourisMultiplicationFractions();
}

void EcrireTexteFiguranime(const std::string& texte, double colonne, double ligne) {
  Tzone* zone = donneesCommunes->zoneTexteFiguranime;
  if (zone && zone->boite) EcrireTexteFiguranime(zone->boite->Canevas(), texte, colonne, ligne);
}
