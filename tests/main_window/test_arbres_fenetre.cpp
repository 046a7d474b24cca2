// Les arbres du catalogue dans la vraie fiche, menés par de vrais événements :
// remplissage, état de départ, sélection et déploiement, réglages des vues.
#include <gtest/gtest.h>

#include "captures.h"
#include "fiche_de_test.h"
#include "main_window/arbres.h"
#include "platform/application.h"
#include "platform/simulation.h"

namespace {

class ArbresFenetre : public FicheDeTest {
 protected:
  void SetUp() override {
    FicheDeTest::SetUp();
    OuvrirClasseur(f->PageMenu);
  }
  Tarbre& Vue(TarbreCatalogue a) {
    Tarbre* vues[5] = {f->ArbreChoixExercice, f->ArbreChoixCours, f->ArbreChoixFiguranime, f->ArbreParTheme,
                       f->ArbreAlphabetique};
    return *vues[a];
  }
  // Clic au milieu du texte du nœud (décalé de dx), le nœud étant affiché.
  void CliquerNoeud(Tarbre& a, int i, int dx = 8, TboutonSouris b = boutonGauche) {
    const Trect r = a.RectangleNoeud(a.Noeud(i));
    ASSERT_TRUE(EnVue(a, a.Noeud(i))) << "nœud " << i << " hors de la vue";
    SimulerClic(a, r.gauche + dx, (r.haut + r.bas) / 2, b);
    Tapplication::TraiterMessages();
  }
  // Le nœud est affiché dans la partie visible de la vue.
  static bool EnVue(Tarbre& a, TnoeudArbre* n) {
    const Trect r = a.RectangleNoeud(n);
    return r.Hauteur() > 0 && r.haut >= 0 && r.bas <= a.Hauteur() - 2;
  }
};

// Couleur de sélection du style (bleu dominant) ; blanc hors sélection.
bool Surligne(TCouleur c) { return BleuDe(c) > 150 && RougeDe(c) < 120 && BleuDe(c) - RougeDe(c) > 60; }

TEST_F(ArbresFenetre, VuesRempliesDepuisLesDonnees) {
  for (int a = 0; a < nombreArbresCatalogue; ++a) {
    const auto& donnees = NoeudsCatalogue(TarbreCatalogue(a));
    Tarbre& vue = Vue(TarbreCatalogue(a));
    ASSERT_EQ(vue.NombreNoeuds(), int(donnees.size())) << vue.Nom();
    std::vector<int> chaine;  // indices des ancêtres du nœud courant
    for (const TnoeudCatalogue& d : donnees) {
      TnoeudArbre* n = vue.Noeud(d.indice);
      ASSERT_NE(n, nullptr);
      EXPECT_EQ(n->indiceAbsolu, d.indice);
      EXPECT_EQ(n->niveau, d.niveau);
      EXPECT_EQ(n->texte, d.texte);
      chaine.resize(size_t(d.niveau));
      EXPECT_EQ(IndiceNoeud(n->parent), chaine.empty() ? -1 : chaine.back()) << vue.Nom() << " " << d.indice;
      chaine.push_back(d.indice);
    }
  }
}

TEST_F(ArbresFenetre, AuDemarrageToutEstReplieSaufLesRubriquesDuCours) {
  Tarbre& cours = *f->ArbreChoixCours;
  int deployes = 0;
  for (int i = 0; i < cours.NombreNoeuds(); ++i) {
    TnoeudArbre* n = cours.Noeud(i);
    EXPECT_EQ(cours.EstDeploye(n), n->niveau > 0 && n->AEnfants()) << i;
    deployes += cours.EstDeploye(n);
  }
  EXPECT_EQ(deployes, 26);  // « Le cours » et « Méthodes » des treize chapitres
  for (TarbreCatalogue a : {arbreExercices, arbreFiguranimes, arbreParTheme, arbreAlphabetique})
    for (int i = 0; i < Vue(a).NombreNoeuds(); ++i) EXPECT_FALSE(Vue(a).EstDeploye(Vue(a).Noeud(i))) << a << " " << i;
  // La préparation de la fenêtre redéploie : rien ne change.
  DeployerRubriquesCours(cours);
  EXPECT_FALSE(cours.EstDeploye(cours.Noeud(0)));
  EXPECT_TRUE(cours.EstDeploye(cours.Noeud(1)));
}

TEST_F(ArbresFenetre, NumeroDUnNoeudQuelQueSoitLeDeploiement) {
  Tarbre& ex = *f->ArbreChoixExercice;
  ASSERT_FALSE(ex.EstDeploye(ex.Noeud(0)));
  TnoeudArbre* n3 = ex.Noeud(3);
  ASSERT_NE(n3, nullptr);
  EXPECT_EQ(n3->texte, "Addition à poser");
  EXPECT_EQ(IndiceNoeud(n3), 3);
  EXPECT_EQ(ex.RectangleNoeud(n3).Hauteur(), 0);  // caché sous son chapitre replié
  EXPECT_EQ(ex.Suivant(ex.Noeud(2)), n3);
  EXPECT_FALSE(n3->AEnfants());
  EXPECT_TRUE(ex.Noeud(2)->AEnfants());
  EXPECT_EQ(ex.Suivant(ex.Noeud(583)), nullptr);
  EXPECT_EQ(ex.Noeud(584), nullptr);
  EXPECT_EQ(ex.Noeud(-1), nullptr);
  EXPECT_EQ(IndiceNoeud(nullptr), -1);
  // Déployer puis replier un seul nœud ne renumérote rien.
  ex.Deployer(ex.Noeud(0));
  EXPECT_TRUE(ex.EstDeploye(ex.Noeud(0)));
  EXPECT_FALSE(ex.EstDeploye(ex.Noeud(1)));
  ex.Replier(ex.Noeud(0));
  EXPECT_FALSE(ex.EstDeploye(ex.Noeud(0)));
  EXPECT_EQ(ex.Noeud(3), n3);
  EXPECT_EQ(ex.Noeud(3)->texte, "Addition à poser");
}

// Une page de l'arbre des exercices demandée par un lien : le nœud choisi,
// déployé avec ses descendants, ses enfants montrés sans le cacher.
TEST_F(ArbresFenetre, SelectionnerEtDeployerMontreLesEnfants) {
  Tarbre& ex = *f->ArbreChoixExercice;
  for (int i : {34, 552, 388, 0, 177, 3}) {
    ex.ToutReplier();
    Tapplication::TraiterMessages();
    TnoeudArbre* n = SelectionnerEtDeployer(ex, i);
    Tapplication::TraiterMessages();
    ASSERT_EQ(n, ex.Noeud(i));
    EXPECT_EQ(ex.Selection(), n) << i;
    EXPECT_TRUE(EnVue(ex, n)) << i;
    for (TnoeudArbre* p = n->parent; p; p = p->parent) EXPECT_TRUE(ex.EstDeploye(p)) << i;
    if (n->AEnfants()) {
      EXPECT_TRUE(EnVue(ex, n->enfants.front())) << i;
      for (TnoeudArbre* d = ex.Suivant(n); d && d->niveau > n->niveau; d = ex.Suivant(d)) {
        if (d->AEnfants()) {
          EXPECT_TRUE(ex.EstDeploye(d)) << i << " " << d->indiceAbsolu;
        }
      }
    }
  }
  // Les enfants du nœud 34 sont tous visibles.
  ex.ToutReplier();
  SelectionnerEtDeployer(ex, 34);
  Tapplication::TraiterMessages();
  for (TnoeudArbre* e : ex.Noeud(34)->enfants) EXPECT_TRUE(EnVue(ex, e)) << e->indiceAbsolu;
  // Hors des bornes : rien ne change.
  EXPECT_EQ(SelectionnerEtDeployer(ex, 584), nullptr);
  EXPECT_EQ(SelectionnerEtDeployer(ex, -1), nullptr);
  EXPECT_EQ(ex.Selection(), ex.Noeud(34));
  EnregistrerCapture(CapturerControle(*f->PageMenu), "arbres_noeud_34");
}

// Arbre des cours : choisir un nœud le déploie et replie la branche choisie avant.
TEST_F(ArbresFenetre, ArbreDesCoursDeploiementUnique) {
  Tarbre& cours = *f->ArbreChoixCours;
  CliquerNoeud(cours, 11);
  EXPECT_EQ(cours.Selection(), cours.Noeud(11));
  EXPECT_TRUE(cours.EstDeploye(cours.Noeud(11)));
  CliquerNoeud(cours, 21);
  EXPECT_TRUE(cours.EstDeploye(cours.Noeud(21)));
  EXPECT_FALSE(cours.EstDeploye(cours.Noeud(11)));
  // Une page du chapitre choisi garde son chapitre ouvert.
  CliquerNoeud(cours, 23);
  EXPECT_EQ(cours.Selection(), cours.Noeud(23));
  EXPECT_TRUE(cours.EstDeploye(cours.Noeud(21)));
  EXPECT_TRUE(cours.EstDeploye(cours.Noeud(22)));
  // Le chapitre choisi, replié par son bouton, se redéploie d'un clic sur son texte.
  CliquerNoeud(cours, 21);
  cours.Replier(cours.Noeud(21));
  Tapplication::TraiterMessages();
  CliquerNoeud(cours, 21);
  EXPECT_TRUE(cours.EstDeploye(cours.Noeud(21)));
  // L'arbre des exercices ne se déploie pas de lui-même.
  Tarbre& ex = *f->ArbreChoixExercice;
  CliquerNoeud(ex, 68);
  EXPECT_EQ(ex.Selection(), ex.Noeud(68));
  EXPECT_FALSE(ex.EstDeploye(ex.Noeud(68)));
}

// Les lignes surlignées de la vue, telles que l'élève les voit.
std::vector<TnoeudArbre*> LignesSurlignees(Tarbre& a) {
  const Timage im = CapturerControle(a);
  std::vector<TnoeudArbre*> r;
  for (int i = 0; i < a.NombreNoeuds(); ++i) {
    const Trect l = a.RectangleNoeud(a.Noeud(i));
    const bool montree = l.Hauteur() > 0 && l.haut >= 0 && l.bas <= a.Hauteur();
    if (montree && Surligne(im.Pixel(l.gauche + 2, (l.haut + l.bas) / 2))) r.push_back(a.Noeud(i));
  }
  return r;
}

// Un clic qui replie une branche et en ouvre une autre fait glisser les lignes
// sous le pointeur : la ligne surlignée, celle du focus et le nœud choisi
// restent le nœud cliqué.
TEST_F(ArbresFenetre, LeNoeudCliqueResteChoisiQuandLesLignesGlissent) {
  Tarbre& cours = *f->ArbreChoixCours;
  auto verifier = [&](int i) {
    EXPECT_EQ(cours.Selection(), cours.Noeud(i));
    const auto surlignees = LignesSurlignees(cours);
    ASSERT_EQ(surlignees.size(), 1u) << cours.Noeud(i)->texte;
    EXPECT_EQ(surlignees[0]->texte, cours.Noeud(i)->texte);
  };
  // De chapitre en chapitre, vers le bas : le chapitre ouvert avant se replie,
  // rien d'autre ne s'ouvre ni ne se replie (les rubriques restent ouvertes).
  const int chapitres[] = {0, 11, 21, 35, 43, 55, 64, 75, 86, 97, 109, 120, 131, 139};
  for (int i : chapitres) {
    cours.RendreVisible(cours.Noeud(i));  // l'élève fait défiler l'arbre
    Tapplication::TraiterMessages();
    CliquerNoeud(cours, i);
    verifier(i);
    for (int k = 0; k < cours.NombreNoeuds(); ++k) {
      TnoeudArbre* n = cours.Noeud(k);
      if (n->AEnfants()) {
        EXPECT_EQ(cours.EstDeploye(n), n->niveau > 0 || k == i) << i << " " << k;
      }
    }
  }
  // « Le cours » puis « Méthodes » : la rubrique quittée se replie, « Méthodes »
  // remonte de quatre lignes sous le pointeur.
  CliquerNoeud(cours, 0);
  CliquerNoeud(cours, 1);
  CliquerNoeud(cours, 6);
  verifier(6);
  EXPECT_FALSE(cours.EstDeploye(cours.Noeud(1)));
  // Une page d'un chapitre plus bas, ouvert par son bouton : le chapitre du
  // haut se replie, la page remonte, elle reste choisie.
  CliquerNoeud(cours, 7);
  cours.Deployer(cours.Noeud(21));
  Tapplication::TraiterMessages();
  CliquerNoeud(cours, 26);
  verifier(26);
  EXPECT_FALSE(cours.EstDeploye(cours.Noeud(0)));
  // Un double clic sur un chapitre : le premier clic le choisit et l'ouvre, le
  // second agit sur lui (il se replie), jamais sur la ligne venue sous le pointeur.
  const Trect r = cours.RectangleNoeud(cours.Noeud(35));
  SimulerDoubleClic(cours, r.gauche + 8, (r.haut + r.bas) / 2);
  Tapplication::TraiterMessages();
  verifier(35);
  EXPECT_FALSE(cours.EstDeploye(cours.Noeud(35)));
  EXPECT_FALSE(cours.EstDeploye(cours.Noeud(21)));
  EnregistrerCapture(CapturerControle(*f->PageMenu), "arbres_clic_qui_replie");
}

// Comme dans la bibliothèque graphique d'origine : seul le bouton gauche choisit, glisser
// ne promène pas le choix, Ctrl et clic ne l'effacent pas ; sans ligne entière,
// un clic à droite du texte ne choisit rien.
TEST_F(ArbresFenetre, CeQuiChoisitUnNoeud) {
  Tarbre& cours = *f->ArbreChoixCours;
  CliquerNoeud(cours, 11, 8, boutonDroit);
  EXPECT_EQ(cours.Selection(), nullptr);
  EXPECT_FALSE(cours.EstDeploye(cours.Noeud(11)));
  CliquerNoeud(cours, 0);
  ASSERT_EQ(cours.Selection(), cours.Noeud(0));
  // Glisser du chapitre 1 jusqu'à la page 3, bouton enfoncé.
  const Trect depart = cours.RectangleNoeud(cours.Noeud(0)), arrivee = cours.RectangleNoeud(cours.Noeud(3));
  SimulerSourisBas(cours, depart.gauche + 8, depart.haut + 5);
  SimulerSourisDeplace(cours, arrivee.gauche + 8, arrivee.haut + 5, ssGauche);
  SimulerSourisHaut(cours, arrivee.gauche + 8, arrivee.haut + 5);
  Tapplication::TraiterMessages();
  EXPECT_EQ(cours.Selection(), cours.Noeud(0));
  // À droite du texte de la page 2 (le texte le plus court, « Repérage » : nœud 24).
  CliquerNoeud(cours, 21);
  const Trect r24 = cours.RectangleNoeud(cours.Noeud(24));
  ASSERT_GT(r24.Hauteur(), 0);
  SimulerClic(cours, cours.Largeur() - 30, (r24.haut + r24.bas) / 2);
  Tapplication::TraiterMessages();
  EXPECT_EQ(cours.Selection(), cours.Noeud(21));
  EXPECT_EQ(cours.NoeudEn(cours.Largeur() - 30, (r24.haut + r24.bas) / 2), cours.Noeud(24));
  // La ligne entière de l'arbre des exercices choisit, à droite du texte aussi.
  Tarbre& ex = *f->ArbreChoixExercice;
  const Trect r = ex.RectangleNoeud(ex.Noeud(164));
  SimulerClic(ex, ex.Largeur() - 30, (r.haut + r.bas) / 2);
  Tapplication::TraiterMessages();
  EXPECT_EQ(ex.Selection(), ex.Noeud(164));
  // Ctrl et clic sur le nœud choisi : il reste marqué.
  SimulerSourisBas(ex, r.gauche + 8, (r.haut + r.bas) / 2, boutonGauche, ssCtrl);
  SimulerSourisHaut(ex, r.gauche + 8, (r.haut + r.bas) / 2, boutonGauche, ssCtrl);
  Tapplication::TraiterMessages();
  EXPECT_EQ(ex.Selection(), ex.Noeud(164));
  EXPECT_TRUE(Surligne(CapturerControle(ex).Pixel(r.gauche + 2, (r.haut + r.bas) / 2)));
}

// Sélection de ligne entière sur l'arbre des exercices seulement ; la sélection
// reste visible quand l'arbre perd le focus.
TEST_F(ArbresFenetre, SurlignageDeLaSelection) {
  Tarbre& ex = *f->ArbreChoixExercice;
  Tarbre& cours = *f->ArbreChoixCours;
  CliquerNoeud(ex, 68);
  CliquerNoeud(cours, 11);
  f->ArbreChoixFiguranime->DonnerFocus();
  Tapplication::TraiterMessages();
  const Trect re = ex.RectangleNoeud(ex.Noeud(68)), rc = cours.RectangleNoeud(cours.Noeud(11));
  const Timage ie = CapturerControle(ex), ic = CapturerControle(cours);
  const int ye = (re.haut + re.bas) / 2, yc = (rc.haut + rc.bas) / 2;
  EXPECT_TRUE(Surligne(ie.Pixel(re.gauche + 2, ye)));
  EXPECT_TRUE(Surligne(ie.Pixel(ex.Largeur() - 30, ye)));  // bout de la ligne
  EXPECT_TRUE(Surligne(ie.Pixel(4, ye)));                  // marge de gauche
  EXPECT_TRUE(Surligne(ic.Pixel(rc.gauche + 2, yc)));
  EXPECT_FALSE(Surligne(ic.Pixel(cours.Largeur() - 30, yc)));
  EXPECT_FALSE(Surligne(ic.Pixel(4, yc)));
  // Une ligne non choisie reste blanche.
  const Trect autre = ex.RectangleNoeud(ex.Noeud(115));
  EXPECT_EQ(ie.Pixel(autre.gauche + 2, (autre.haut + autre.bas) / 2), clBlanc);
  EnregistrerCapture(CapturerControle(*f->PageMenu), "arbres_selections");
}

TEST_F(ArbresFenetre, SurvolSouligneEnBleu) {
  Tarbre& fig = *f->ArbreChoixFiguranime;
  const Trect r = fig.RectangleNoeud(fig.Noeud(9));
  auto bleus = [&] {
    const Timage im = CapturerControle(fig);
    int n = 0;
    for (int y = r.haut; y < r.bas; ++y)
      for (int x = r.gauche; x < r.gauche + 100; ++x) {
        const TCouleur c = im.Pixel(x, y);
        n += BleuDe(c) > 200 && RougeDe(c) < 80 && VertDe(c) < 80;
      }
    return n;
  };
  EXPECT_EQ(bleus(), 0);
  SimulerSourisDeplace(fig, r.gauche + 20, (r.haut + r.bas) / 2);
  Tapplication::TraiterMessages();
  EXPECT_GT(bleus(), 20);
}

TEST_F(ArbresFenetre, LectureSeuleRetraitEtTextesLongs) {
  Tarbre& ex = *f->ArbreChoixExercice;
  SelectionnerEtDeployer(ex, 2);
  Tapplication::TraiterMessages();
  const Trect r3 = ex.RectangleNoeud(ex.Noeud(3));
  SimulerDoubleClic(ex, r3.gauche + 8, (r3.haut + r3.bas) / 2);
  SimulerFrappe(ex, "xyz");
  SimulerTouche(ex, toucheEntree);
  Tapplication::TraiterMessages();
  EXPECT_EQ(ex.Noeud(3)->texte, "Addition à poser");
  EXPECT_EQ(ex.NombreNoeuds(), 584);
  // Retrait de 19 pixels par niveau, dans les cinq arbres.
  EXPECT_EQ(ex.RectangleNoeud(ex.Noeud(3)).gauche - ex.RectangleNoeud(ex.Noeud(2)).gauche, 19);
  EXPECT_EQ(ex.RectangleNoeud(ex.Noeud(2)).gauche - ex.RectangleNoeud(ex.Noeud(1)).gauche, 19);
  // Un texte plus long que la vue n'est pas abrégé : sa ligne dépasse la partie
  // visible, que l'on fait défiler ; replié, l'arbre retrouve sa largeur.
  SelectionnerEtDeployer(ex, 19);
  Tapplication::TraiterMessages();
  EXPECT_GT(ex.RectangleNoeud(ex.Noeud(26)).droite, ex.Largeur());
  ex.ToutReplier();
  Tapplication::TraiterMessages();
  EXPECT_LT(ex.RectangleNoeud(ex.Noeud(0)).droite, ex.Largeur());
}

}  // namespace
