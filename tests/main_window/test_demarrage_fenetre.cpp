// Le programme bâtit l'accueil seul, et ses pages après la première peinture
// de l'accueil (ou à « Entrer », s'il vient avant) : rien avant cette image
// ne met en place les polices. Une fois bâties, la fiche est en tout celle
// d'une fiche bâtie d'un seul tenant : chaque contrôle, chaque zone, chaque
// onglet à l'écran.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "page_engine/zone.h"
#include "parcours_de_test.h"
#include "platform/simulation.h"

namespace {

std::string Entier(long long v) { return std::to_string(v); }

// Tout ce qu'on sait d'un contrôle et de ses descendants, une ligne chacun.
void Decrire(const Tcontrole& c, std::string& r) {
  const Tpolice& p = c.Police();
  r += c.Nom() + " " + typeid(c).name() + " " + Entier(c.Gauche()) + "," + Entier(c.Haut()) + " " +
       Entier(c.Largeur()) + "x" + Entier(c.Hauteur()) + " al" + Entier(c.Alignement()) + " v" +
       Entier(c.Visible()) + " a" + Entier(c.Actif()) + " c" + Entier(c.Couleur().Valeur()) + " « " + c.Texte() +
       " » « " + c.Indice() + " » " + p.nom + " " + Entier(p.hauteur) + " " + Entier(p.style) + " " +
       Entier(p.couleur.Valeur()) + "\n";
  if (const auto* a = dynamic_cast<const Tarbre*>(&c)) {
    r += "  noeuds " + Entier(a->NombreNoeuds()) + " déployés";
    for (int i = 0; i < a->NombreNoeuds(); ++i)
      if (a->EstDeploye(a->Noeud(i))) r += " " + Entier(i);
    r += "\n";
  }
  for (const Tcontrole* e : c.Enfants()) Decrire(*e, r);
}

// La fiche entière : ses contrôles, les zones de l'enregistrement partagé et
// ce que la préparation y range.
std::string Etat(TfenetrePrincipale& f) {
  std::string r;
  Decrire(*f.fiche, r);
  const TdonneesCommunes& c = *donneesCommunes;
  for (Tzone* z : {c.zoneFigureEnonce, c.zoneFigureSolution, c.zoneTexteEnonce, c.zoneTexteSolution,
                   c.zoneTexteCours, c.zoneTexteFiguranime, c.zoneFigureFiguranime, c.zoneFigureAccueil}) {
    if (!z) {
      r += "zone absente\n";
      continue;
    }
    r += "zone de " + (z->boite ? z->boite->Nom() : std::string("?")) + " " + Entier(z->largeur) + "x" +
         Entier(z->hauteur) + " objets " + Entier(z->nbObjets) + " fond " + Entier(z->couleurFond.Valeur()) + "\n";
  }
  r += "hauteurCours " + Entier(c.hauteurCours) + " repertoire " + c.repertoire.str() + " Edit1 " +
       (c.reponses[1].saisie ? c.reponses[1].saisie->Nom() : std::string("absent")) + " PageControle " +
       (c.PageControle ? c.PageControle->Nom() : std::string("absent")) + "\n";
  return r;
}

// La première ligne où deux descriptions diffèrent.
std::string PremiereDifference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const size_t debut = i == 0 ? 0 : a.rfind('\n', i - 1) + 1;
  return "« " + a.substr(debut, a.find('\n', debut) - debut) + " » au lieu de « " +
         b.substr(debut, b.find('\n', debut) - debut) + " »";
}

// « Entrer » comme l'élève : le pointeur sur l'image, puis le clic.
void Entrer(TfenetrePrincipale& f) {
  SimulerSourisDeplace(*f.ZoneFigureAccueil, 400, 490);
  SimulerClic(*f.ZoneFigureAccueil, 400, 490);
  Tapplication::TraiterMessages();
}

// Ce que l'écran montre de la fiche sur chacun des cinq onglets.
std::vector<Timage> Onglets(TfenetrePrincipale& f) {
  std::vector<Timage> r;
  for (TfeuilleOnglet* feuille : {f.PageCours, f.PageExercice, f.PageFiguranime, f.PageVocabulaire, f.PageMenu}) {
    CliquerOnglet(f, feuille);
    r.push_back(CapturerEcran(*f.fiche));
  }
  return r;
}

class DemarrageFenetre : public FicheDeTest {
 protected:
  void SetUp() override {
    FicheDeTest::SetUp();
    // La fiche bâtie d'un seul tenant, telle que l'élève la voit.
    complete = Etat(*f);
    Entrer(*f);
    ongletsComplets = Onglets(*f);
    f.reset();
  }
  // La fiche du programme : l'accueil d'abord.
  void AccueilDAbord() {
    f = std::make_unique<TfenetrePrincipale>(Tconstruction::accueilDAbord);
    f->fiche->Afficher();
  }
  void AttendrePages() {
    for (int tours = 0; tours < 20 && !f->PagesConstruites(); ++tours) Tapplication::TraiterMessages();
  }
  void CommeLaFicheComplete() {
    const std::string etat = Etat(*f);
    EXPECT_TRUE(etat == complete) << PremiereDifference(etat, complete);
    Entrer(*f);
    const std::vector<Timage> onglets = Onglets(*f);
    for (size_t k = 0; k < onglets.size(); ++k)
      EXPECT_EQ(onglets[k].PixelsDifferents(ongletsComplets[k]), 0) << "onglet " << k;
  }

  std::string complete;
  std::vector<Timage> ongletsComplets;
};

TEST_F(DemarrageFenetre, LesPagesSeBatissentApresLaPremiereImageDeLAccueil) {
  AccueilDAbord();
  // Avant la première image, rien des pages : ni contrôles, ni zones.
  EXPECT_FALSE(f->PagesConstruites());
  EXPECT_EQ(f->Edit1, nullptr);
  EXPECT_EQ(f->fiche->Trouver("ArbreChoixExercice"), nullptr);
  EXPECT_EQ(donneesCommunes->zoneTexteEnonce, nullptr);
  ASSERT_NE(donneesCommunes->zoneFigureAccueil, nullptr);
  bool peinte = false, pagesAvantLImage = true;
  f->ZoneFigureAccueil->SurPeinture = [&, peindre = f->ZoneFigureAccueil->SurPeinture] {
    if (!peinte) pagesAvantLImage = f->PagesConstruites();
    peinte = true;
    peindre();
  };
  // L'animation de l'accueil bat avant les pages sans rien demander d'elles.
  f->TimerAnimationAccueil->Battre();
  AttendrePages();
  EXPECT_TRUE(peinte);
  EXPECT_FALSE(pagesAvantLImage);
  ASSERT_TRUE(f->PagesConstruites());
  CommeLaFicheComplete();
}

TEST_F(DemarrageFenetre, EntrerAvantLaPremiereImageBatitLesPages) {
  AccueilDAbord();
  ASSERT_FALSE(f->PagesConstruites());
  SimulerSourisDeplace(*f->ZoneFigureAccueil, 400, 490);
  SimulerClic(*f->ZoneFigureAccueil, 400, 490);
  ASSERT_TRUE(f->PagesConstruites());
  EXPECT_TRUE(f->PageControle->Visible());
  EXPECT_FALSE(f->BoiteAccueil->Visible());
  // Revenue à l'accueil, la fiche est celle d'un seul tenant.
  CliquerBouton(*f->BoutonQuitterSommaire);
  Tapplication::TraiterMessages();
  CommeLaFicheComplete();
}

TEST_F(DemarrageFenetre, SansSesPagesLaFicheSeFermeEtSeDefait) {
  AccueilDAbord();
  SimulerFermetureSysteme(*f->fiche);  // sur l'accueil : la fiche se ferme
  EXPECT_TRUE(f->fiche->Fermee());
  EXPECT_FALSE(f->PagesConstruites());
  f.reset();
  AccueilDAbord();
  f.reset();  // défaite avant même sa première image
}

}  // namespace
