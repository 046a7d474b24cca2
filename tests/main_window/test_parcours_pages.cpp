// Une page de cours ou de Figuranime se montre telle qu'elle-même, quel que
// soit le chemin qui y mène et ce que l'onglet montrait avant : chaque page,
// ouverte après une autre par chacun des chemins de l'élève (arbre du
// sommaire, « Avant » / « Après », liens des pages, « Retour », boutons
// « Figuranime » et « Construction », index), montre les pixels qu'elle
// montre ouverte la première dans une fiche neuve. Les constructions, menées
// jusqu'au bout, leurs points tirés, montrent au retour chaque étape comme à
// l'aller.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "captures.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "main_window/arbres.h"
#include "main_window/pages_cours.h"
#include "page_engine/objets.h"
#include "page_engine/pages.h"
#include "parcours_de_test.h"

namespace {

// Ce que l'élève voit d'une page : la boîte du texte, celle de la figure
// (vide quand elle est cachée), et les légendes et boutons qui vont avec.
struct Tvue {
  Timage texte;
  Timage figure;
  std::string legendes;
};

Tvue VueCours(TfenetrePrincipale& f) {
  const Tcontrole& exercer = *f.BoutonPourSexercer;
  return {CapturerControle(*f.ZoneTexteCours), {},
          f.LabelChapitreCours->Texte() + " | Pour s'exercer " +
              (exercer.Visible() ? "en " + std::to_string(exercer.Haut()) : "caché")};
}

Tvue VueFiguranime(TfenetrePrincipale& f) {
  TboiteDessin& figure = *f.ZoneFigureFiguranime;
  std::string legendes = f.LabelChapitreFiguranime->Texte() + " | " + f.LabelTitreFiguranime->Texte();
  for (const Tcontrole* b : {static_cast<const Tcontrole*>(f.BoutonAvancer), static_cast<const Tcontrole*>(f.BoutonReculer)})
    legendes += " | " + b->Texte() + (b->Visible() ? b->Actif() ? " actif" : " inactif" : " caché");
  if (figure.Visible())
    legendes += " | figure " + std::to_string(figure.Gauche()) + ", " + std::to_string(figure.Haut()) + ", " +
                std::to_string(figure.Largeur()) + " x " + std::to_string(figure.Hauteur());
  return {CapturerControle(*f.ZoneTexteFiguranime), figure.Visible() ? CapturerControle(figure) : Timage(), legendes};
}

// Ce qui sépare la vue de l'attendue ; vide quand l'élève voit la même chose.
std::string Ecart(const Tvue& vue, const Tvue& attendue) {
  std::string r;
  if (vue.legendes != attendue.legendes) r += " légendes « " + vue.legendes + " » au lieu de « " + attendue.legendes + " » ;";
  if (const int n = vue.texte.PixelsDifferents(attendue.texte)) r += " " + std::to_string(n) + " pixels du texte ;";
  if (const int n = vue.figure.PixelsDifferents(attendue.figure)) r += " " + std::to_string(n) + " pixels de la figure ;";
  return r;
}

// Les feuilles d'un arbre du catalogue : les pages qu'il ouvre, dans l'ordre.
std::vector<int> Feuilles(TarbreCatalogue arbre, int base) {
  const auto& noeuds = NoeudsCatalogue(arbre);
  std::vector<int> r;
  for (size_t i = 0; i < noeuds.size(); ++i)
    if (i + 1 == noeuds.size() || noeuds[i + 1].niveau <= noeuds[i].niveau) r.push_back(base + noeuds[i].indice);
  return r;
}
const std::vector<int>& PagesCours() {
  static const std::vector<int> pages = Feuilles(arbreCours, basePagesCours);
  return pages;
}
const std::vector<int>& PagesFiguranimes() {
  static const std::vector<int> pages = Feuilles(arbreFiguranimes, basePagesFiguranime);
  return pages;
}
bool EstFiguranime(int page) { return page >= basePagesFiguranime; }

// Les pages fausses d'un chemin, et leur bilan pour le message d'échec.
struct Tfautes {
  std::set<int> pages;
  std::set<int> vues;
  std::string details;
  void Noter(int page, const std::string& ecart, const std::string& contexte = "") {
    vues.insert(page);
    if (ecart.empty()) return;
    pages.insert(page);
    details += "  page " + std::to_string(page) + contexte + " :" + ecart + "\n";
  }
  std::string Bilan() const {
    return std::to_string(pages.size()) + " pages fausses sur " + std::to_string(vues.size()) + " :\n" + details;
  }
};

class ParcoursPages : public FicheDeTest {
 protected:
  // Chaque page ouverte la première, par son arbre, dans une fiche neuve :
  // calculé une fois, avant la fiche du premier essai.
  static std::map<int, Tvue>& Premieres() {
    static std::map<int, Tvue> vues;
    return vues;
  }

  void SetUp() override {
    if (Premieres().empty()) {
      services.cheminProgramme = "/opt/poste5/bin/poste5";
      for (const std::vector<int>* pages : {&PagesCours(), &PagesFiguranimes()})
        for (int page : *pages) {
          RefaireFiche();
          OuvrirClasseur(f->PageMenu);
          Ouvrir(page);
          Premieres()[page] = Vue(page);
        }
      f.reset();
    }
    FicheDeTest::SetUp();
    OuvrirClasseur(f->PageMenu);
  }

  // La page ouverte par la ligne de son arbre du sommaire.
  void Ouvrir(int page) {
    Tarbre& arbre = EstFiguranime(page) ? *f->ArbreChoixFiguranime : *f->ArbreChoixCours;
    ASSERT_TRUE(CliquerLigne(*f, arbre, page - (EstFiguranime(page) ? basePagesFiguranime : basePagesCours)))
        << "page " << page;
  }
  Tvue Vue(int page) { return EstFiguranime(page) ? VueFiguranime(*f) : VueCours(*f); }
  std::string EcartPremiere(int page) { return Ecart(Vue(page), Premieres()[page]); }

  // Le lien de la page de cours montrée vers cette page, cliqué ; faux sans lien.
  bool SuivreLienCours(int cible) { return CliquerLienVu(*f->ZoneTexteCours, donneesCommunes->zoneTexteCours, cible); }

  // Les points de la figure que l'élève peut tirer, tirés chacun de quelques pixels.
  void TirerLesPoints() {
    Tzone* z = donneesCommunes->zoneFigureFiguranime;
    if (!f->ZoneFigureFiguranime->VisibleALEcran()) return;
    std::vector<std::string> noms;
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->classe == classePoint && o->visible && o->deplacable && !o->verrouille)
        noms.push_back(o->nom.str());
    TboiteDessin& boite = *f->ZoneFigureFiguranime;
    for (const std::string& nom : noms) {
      const int x = ZoneVersPixelX(z, AbscisseObjet(z, nom)), y = ZoneVersPixelY(z, OrdonneeObjet(z, nom));
      SimulerSourisBas(boite, x, y);
      SimulerSourisDeplace(boite, x + 12, y - 9, ssGauche);
      SimulerSourisDeplace(boite, x + 25, y - 18, ssGauche);
      SimulerSourisHaut(boite, x + 25, y - 18);
      Tapplication::TraiterMessages();
    }
  }
  bool Suite() { return CliquerBouton(*f->BoutonAvancer); }
  bool Retour() { return CliquerBouton(*f->BoutonReculer); }
};

// ---------------------------------------------------------------- pages de cours

// Chaque page de cours ouverte par l'arbre du sommaire, après la précédente.
TEST_F(ParcoursPages, CoursParLArbreDuSommaire) {
  Tfautes fautes;
  for (int page : PagesCours()) {
    Ouvrir(page);
    fautes.Noter(page, EcartPremiere(page));
  }
  EXPECT_TRUE(fautes.pages.empty()) << fautes.Bilan();
}

// « Après » d'un bout à l'autre de chaque chapitre, puis « Avant » jusqu'au début.
TEST_F(ParcoursPages, CoursParAvantEtApres) {
  Tfautes fautes;
  int premiere = 0;
  for (int page : PagesCours()) {
    if (premiere != 0 && ChapitreDePage(page) == ChapitreDePage(premiere)) continue;
    premiere = page;
    Ouvrir(page);
    while (CliquerBouton(*f->BoutonCoursSuivant))
      fautes.Noter(donneesCommunes->numeroPageCours, EcartPremiere(donneesCommunes->numeroPageCours), " (Après)");
    while (CliquerBouton(*f->BoutonCoursPrecedent))
      fautes.Noter(donneesCommunes->numeroPageCours, EcartPremiere(donneesCommunes->numeroPageCours), " (Avant)");
  }
  EXPECT_GE(fautes.vues.size(), PagesCours().size() - 14);  // toutes, sauf peut-être la première de chaque chapitre
  EXPECT_TRUE(fautes.pages.empty()) << fautes.Bilan();
}

// Les liens d'une page de cours vers une autre, puis « Retour » : la page
// d'arrivée, puis celle de départ, chacune telle qu'elle-même.
TEST_F(ParcoursPages, CoursParLesLiensEtRetour) {
  Tfautes fautes;
  for (const TelementPageCours& e : TableElementsPagesCours()) {
    if (e.cible < premierePageCours || e.cible > dernierePageCours) continue;
    Ouvrir(e.page);
    if (!SuivreLienCours(e.cible)) {
      fautes.Noter(e.cible, " lien absent de la page montrée ;", " (lien de " + std::to_string(e.page) + ")");
      continue;
    }
    fautes.Noter(e.cible, EcartPremiere(e.cible), " (lien de " + std::to_string(e.page) + ")");
    ASSERT_TRUE(CliquerBouton(*f->BoutonRetour));
    fautes.Noter(e.page, EcartPremiere(e.page), " (Retour de " + std::to_string(e.cible) + ")");
  }
  EXPECT_GE(fautes.vues.size(), 7u);
  EXPECT_TRUE(fautes.pages.empty()) << fautes.Bilan();
}

// ---------------------------------------------------------------- pages de Figuranimes

// Chaque page ouverte par l'arbre des Figuranimes, dans l'ordre puis à rebours.
TEST_F(ParcoursPages, FiguranimesParLeurArbre) {
  for (bool rebours : {false, true}) {
    SCOPED_TRACE(rebours ? "à rebours" : "dans l'ordre");
    std::vector<int> pages = PagesFiguranimes();
    if (rebours) std::reverse(pages.begin(), pages.end());
    Tfautes fautes;
    for (int page : pages) {
      Ouvrir(page);
      fautes.Noter(page, EcartPremiere(page));
    }
    EXPECT_TRUE(fautes.pages.empty()) << fautes.Bilan();
  }
}

// Chaque page ouverte après la précédente menée jusqu'au bout de ses étapes,
// ses points tirés, puis ramenée à la première étape.
TEST_F(ParcoursPages, FiguranimesApresLesEtapesDUneAutre) {
  Tfautes fautes;
  const std::vector<int>& pages = PagesFiguranimes();
  for (size_t i = 0; i < pages.size(); ++i) {
    const int avant = pages[(i + pages.size() - 1) % pages.size()];
    Ouvrir(avant);
    while (Suite()) {
    }
    TirerLesPoints();
    while (Retour()) {
    }
    Ouvrir(pages[i]);
    fautes.Noter(pages[i], EcartPremiere(pages[i]), " (après " + std::to_string(avant) + ")");
  }
  EXPECT_TRUE(fautes.pages.empty()) << fautes.Bilan();
}

// Les boutons « Figuranime » et « Construction » des pages de cours.
TEST_F(ParcoursPages, FiguranimesParLesBoutonsDesPagesDeCours) {
  Tfautes fautes;
  for (const TelementPageCours& e : TableElementsPagesCours()) {
    if (!e.legende) continue;
    Ouvrir(e.page);
    const std::string contexte = " (bouton de " + std::to_string(e.page) + ")";
    if (!SuivreLienCours(e.cible))
      fautes.Noter(e.cible, " bouton absent de la page montrée ;", contexte);
    else
      fautes.Noter(e.cible, EcartPremiere(e.cible), contexte);
  }
  EXPECT_GE(fautes.vues.size(), 15u);
  EXPECT_TRUE(fautes.pages.empty()) << fautes.Bilan();
}

// Chaque construction menée au bout, chaque point que l'élève peut tirer
// tiré, puis ramenée pas à pas : chaque étape du retour (ses points tirés à
// leur tour) montre ce qu'elle montrait à l'aller, et de même en repartant.
TEST_F(ParcoursPages, EtapesAuRetourCommeALAller) {
  Tfautes fautes;
  int tirees = 0;  // constructions dont la dernière étape change sous les points tirés
  for (int page : PagesFiguranimes()) {
    Ouvrir(page);
    if (!f->BoutonAvancer->Visible()) continue;
    std::vector<Tvue> aller{VueFiguranime(*f)};
    while (Suite()) aller.push_back(VueFiguranime(*f));
    TirerLesPoints();
    if (!Ecart(VueFiguranime(*f), aller.back()).empty()) ++tirees;
    const std::string etapes = " (étape ";
    for (size_t e = aller.size() - 1; e >= 1 && Retour(); --e) {
      fautes.Noter(page, Ecart(VueFiguranime(*f), aller[e - 1]), etapes + std::to_string(e) + " au retour)");
      TirerLesPoints();
    }
    for (size_t e = 2; e <= aller.size() && Suite(); ++e)
      fautes.Noter(page, Ecart(VueFiguranime(*f), aller[e - 1]), etapes + std::to_string(e) + " en repartant)");
    EXPECT_EQ(donneesCommunes->etapeFiguranime, int(aller.size())) << page;
  }
  EXPECT_GE(fautes.vues.size(), 9u);
  EXPECT_EQ(tirees, 7);  // 1511 et 1517 n'ont pas de point à tirer
  EXPECT_TRUE(fautes.pages.empty()) << fautes.Bilan();
}

// ---------------------------------------------------------------- index

// Chaque page que les deux index ouvrent, par sa première entrée (celle de
// l'index par thème d'abord), cliquée après une autre page de son onglet.
TEST_F(ParcoursPages, PagesParLesIndex) {
  Tfautes fautes;
  for (auto [arbre, vue, base] : {std::tuple{arbreParTheme, f->ArbreParTheme, baseIndexTheme},
                                  std::tuple{arbreAlphabetique, f->ArbreAlphabetique, baseIndexAlphabetique}}) {
    for (const TnoeudCatalogue& n : NoeudsCatalogue(arbre)) {
      const TdestinationIndex d = DestinationIndex(base + n.indice);
      if ((d.genre != destinationCours && d.genre != destinationFiguranime) || fautes.vues.count(d.page)) continue;
      ASSERT_TRUE(CliquerLigne(*f, *vue, n.indice)) << n.texte;
      fautes.Noter(d.page, EcartPremiere(d.page), " (« " + n.texte + " »)");
    }
  }
  EXPECT_GE(fautes.vues.size(), 20u);
  EXPECT_TRUE(fautes.pages.empty()) << fautes.Bilan();
}

}  // namespace
