// Navigation entre les pages : ouverture d'une page de cours et son historique.
#include "exercise_engine/navigation.h"

#include "exercise_engine/appels_fenetre.h"
#include "exercise_engine/donnees_communes.h"
#include "page_engine/pages.h"
#include "page_engine/zone.h"

namespace {

constexpr TCouleur couleurFondFormulaire{0xDFF7F2};

// Premier nœud de chacun des chapitres 1 à 13 dans l'arbre des cours.
constexpr int noeudsChapitresCours[13] = {0, 11, 21, 35, 43, 55, 64, 75, 86, 97, 109, 120, 131};

bool PageCoursActive(const TdonneesCommunes& c) {
  return c.PageControle && c.PageCours && c.PageControle->FeuilleActive() == c.PageCours;
}

// La page quittée va en haut de l'historique ; pleine, il oublie la plus ancienne.
void EmpilerHistorique(TdonneesCommunes& c, int page) {
  if (c.nbHistorique >= nbMaxHistorique) {
    for (int i = 1; i < nbMaxHistorique; ++i) c.historique[i] = c.historique[i + 1];
    c.nbHistorique = nbMaxHistorique - 1;
  }
  if (c.nbHistorique < 0) c.nbHistorique = 0;
  ++c.nbHistorique;
  c.historique[c.nbHistorique] = page;
}

// Fond de la zone du cours, de sa boîte de dessin et de la boîte de défilement.
void FondCours(TdonneesCommunes& c, TCouleur couleur) {
  if (Tzone* z = c.zoneTexteCours) {
    z->couleurFond = couleur;
    if (z->boite) z->boite->DefinirCouleur(couleur);
  }
  if (c.ScrollBoiteCours) c.ScrollBoiteCours->DefinirCouleur(couleur);
}

void Activer(Tcontrole* controle, bool actif) {
  if (controle) controle->DefinirActif(actif);
}

void Montrer(Tcontrole* controle, bool visible) {
  if (controle) controle->DefinirVisible(visible);
}

}  // namespace

void OuvrirPageCours(int p) {
  if (p < premierePageCours || p > dernierePageCours || !donneesCommunes) return;
  TdonneesCommunes& c = *donneesCommunes;

  // Historique : vidé par « Avant » / « Après » et hors de l'onglet du cours ;
  // un lien suivi depuis une page de cours y met la page quittée.
  const bool depuisCours = PageCoursActive(c);
  if (c.parcoursEnCours || !depuisCours) c.nbHistorique = 0;
  if (!c.retourEnCours && !c.parcoursEnCours && depuisCours && c.numeroPageCours >= premierePageCours)
    EmpilerHistorique(c, c.numeroPageCours);

  // La page demandée devient la page ouverte.
  c.numeroPageCours = p;

  // Son chapitre, et « Avant » / « Après » seulement à l'intérieur du chapitre.
  c.chapitreCours = ChapitreDePage(p);
  Activer(c.BoutonCoursSuivant, p < DernierePageChapitre(c.chapitreCours));
  Activer(c.BoutonCoursPrecedent, p > PremierePageChapitre(c.chapitreCours));

  // Le titre de la page, celui de son nœud dans l'arbre des cours.
  const TnoeudArbre* noeud = c.ArbreChoixCours ? c.ArbreChoixCours->Noeud(p - premierePageCours) : nullptr;
  c.titreCours = noeud ? noeud->texte : std::string();

  // La zone vidée, à la hauteur visible, en haut de la boîte de défilement.
  Tzone* zone = c.zoneTexteCours;
  if (zone && zone->boite) {
    zone->boite->DefinirHauteur(c.hauteurCours);
    zone->boite->DefinirCurseur(crDefaut);
  }
  FondCours(c, clBlanc);
  ViderZone(zone);
  if (zone) zone->marge = 11;
  if (c.ScrollBoiteCours) c.ScrollBoiteCours->DefinirPositionVerticale(0);
  c.exerciceLie = 0;
  if (c.BoutonPourSexercer) c.BoutonPourSexercer->DefinirGauche(30);

  // La fenêtre construit la page : image, boutons, liens.
  if (appelsFenetre.ConstruirePageCours) appelsFenetre.ConstruirePageCours();

  // Le fond d'une fiche de méthode ou du formulaire.
  if (c.pageMethode) FondCours(c, clBlanc);
  if (c.pageFormulaire) FondCours(c, couleurFondFormulaire);

  // « Pour s'exercer » si la page a son exercice, « Retour » s'il y a un historique.
  Montrer(c.BoutonPourSexercer, c.exerciceLie != 0);
  Montrer(c.BoutonRetour, c.nbHistorique > 0);
  if (c.LabelChapitreCours) c.LabelChapitreCours->DefinirTexte(TexteParNumero(501 + c.chapitreCours));

  // L'onglet devant, la zone repeinte dans tous les cas : la boîte gardait
  // la peinture de la page d'avant.
  if (!PageCoursActive(c) && c.PageControle && c.PageCours) c.PageControle->DefinirFeuilleActive(c.PageCours);
  RafraichirZone(zone);

  // Le nœud de la page choisi, les autres chapitres repliés.
  if (Tarbre* arbre = c.ArbreChoixCours) {
    if (TnoeudArbre* n = arbre->Noeud(p - premierePageCours)) arbre->Selectionner(n);
    for (int chapitre = 1; chapitre <= 13; ++chapitre)
      if (chapitre != c.chapitreCours)
        if (TnoeudArbre* n = arbre->Noeud(noeudsChapitresCours[chapitre - 1])) arbre->Replier(n);
  }
  if (c.PageControle) c.PageControle->Repeindre();
}

namespace {

void MettreDevant(TdonneesCommunes& c, TfeuilleOnglet* feuille) {
  if (c.PageControle && feuille) c.PageControle->DefinirFeuilleActive(feuille);
}

// Un nœud de l'arbre des exercices, choisi et montré dans les sommaires.
void MontrerNoeudExercice(TdonneesCommunes& c, int p) {
  Tarbre* arbre = c.ArbreChoixExercice;
  if (!arbre || !SelectionnerEtDeployer(*arbre, p)) return;
  MettreDevant(c, c.PageMenu);
  arbre->DonnerFocus();
}

}  // namespace

void AllerALaPage() {
  if (!donneesCommunes) return;
  TdonneesCommunes& c = *donneesCommunes;
  const int p = c.pageDemandee;
  if (p == numeroCalculatrice) {
    LancerProgramme(p);
  } else if (p >= premierNumeroNote) {
    if (appelsFenetre.AfficherInfo) appelsFenetre.AfficherInfo(p);
  } else if (p >= premierePageFiguranime) {
    if (p == c.numeroPageFiguranime) {
      MettreDevant(c, c.PageFiguranime);
    } else {
      c.numeroPageFiguranime = p;
      if (appelsFenetre.OuvrirFiguranime) appelsFenetre.OuvrirFiguranime();
    }
  } else if (p > dernierNumeroExercice) {
    if (p == c.numeroPageCours)
      MettreDevant(c, c.PageCours);
    else
      OuvrirPageCours(p);
  } else {
    MontrerNoeudExercice(c, p);
  }
}

int IndiceNoeud(const TnoeudArbre* n) { return n ? n->indiceAbsolu : -1; }

void DeployerAvecDescendants(Tarbre& vue, TnoeudArbre* n) {
  if (!n) return;
  // Les descendants suivent le nœud dans l'ordre absolu, plus profonds que lui.
  for (TnoeudArbre* d = n; d && (d == n || d->niveau > n->niveau); d = vue.Suivant(d))
    if (d->AEnfants()) vue.Deployer(d);
}

TnoeudArbre* SelectionnerEtDeployer(Tarbre& vue, int indice) {
  TnoeudArbre* n = vue.Noeud(indice);
  if (!n) return nullptr;
  vue.Selectionner(n);
  if (n->AEnfants()) {
    DeployerAvecDescendants(vue, n);
    TnoeudArbre* dernier = n;
    while (dernier->AEnfants()) dernier = dernier->enfants.back();
    // Défile d'abord jusqu'au dernier descendant, puis ramène le nœud s'il est sorti par le haut.
    vue.RendreVisible(dernier);
    vue.RendreVisible(n);
  }
  return n;
}
