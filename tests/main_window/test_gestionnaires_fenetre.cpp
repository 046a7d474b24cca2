// Les gestionnaires des contrôles de la vraie fiche, menés par de vrais
// événements : arbres du catalogue, touches des champs de réponse et de
// l'arbre des exercices, boutons et leurs gardes, souris des zones de texte et
// du panneau des outils, ce que chaque boîte peint après sa zone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/horloge.h"
#include "main_window/figuranimes.h"
#include "main_window/info.h"
#include "main_window/infobj.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/souris.h"

namespace {

// Une question à un champ, 7 attendu, dans une série de deux.
void EnonceSerie(TdonneesCommunes& c) {
  c.titreExercice = "Addition à poser";
  c.nbQuestions = 2;
  DefinirNombreReponses(c, 1);
  c.typesReponses[1] = typeReponseEntier;
  c.valeursAttendues[1] = 7;
}

void EnonceCinq(TdonneesCommunes& c) {
  c.titreExercice = "Calculs avec des durées";
  DefinirNombreReponses(c, 1);
}

// Trois cases à cocher, Valider montré, un lien vers une page de cours.
void EnonceCases(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCocher;
  EcrireEnonce(c, "Revois le $LC02_C1;cours;.", 2);
  PlacerCasesPleineLargeur(c, 1, 3, 30);
  for (int k = 1; k <= 3; ++k) EcrireCase(c, k, k, std::string(1, char('A' + k - 1)), 1);
  c.nbCases = 3;
}

// Une question chronométrée à trois cases.
void EnonceChronometreCases(TdonneesCommunes& c) {
  EnonceCases(c);
  c.questionChronometree = true;
  c.attenteChrono = 0;
  c.dureeChrono = 30;
}

int nbChampsEssai = 1;
void EnonceChamps(TdonneesCommunes& c) { DefinirNombreReponses(c, nbChampsEssai); }

class GestionnairesFenetre : public ExerciceDeTest {
 protected:
  // Clic au milieu de la ligne du nœud (décalé de dx depuis son bord gauche),
  // le nœud d'abord amené en vue.
  void CliquerNoeud(Tarbre& a, int i, int dx = 8) {
    a.RendreVisible(a.Noeud(i));
    Tapplication::TraiterMessages();
    const Trect r = a.RectangleNoeud(a.Noeud(i));
    ASSERT_GT(r.Hauteur(), 0) << a.Nom() << " " << i;
    SimulerClic(a, r.gauche + dx, (r.haut + r.bas) / 2);
    Tapplication::TraiterMessages();
  }
  // Le premier lien que peint la boîte de la zone.
  static Tlien PremierLien(TboiteDessin& boite, const Tzone* zone) {
    boite.PeindreMaintenant();
    EXPECT_GE(zone->liens.nombre, 1) << boite.Nom();
    return zone->liens.liens[1];
  }
  static void CliquerLien(TboiteDessin& boite, const Tlien& l) {
    SimulerClic(boite, (l.gauche + l.droite) / 2, (l.haut + l.bas) / 2);
    Tapplication::TraiterMessages();
  }
  // Le champ de réponse qui a le focus (1 à 3), 0 pour aucun.
  int ChampAvecFocus() const {
    for (int k = 1; k <= 3; ++k)
      if (Champ(k)->AFocus()) return k;
    return 0;
  }
  // Ce qu'ouvrirait un clic : onglet, exercice, pages, fenêtre d'information.
  std::vector<int> Etat() const {
    return {f->PageControle->IndiceActif(), c.exercice, c.numeroPageCours, c.numeroPageFiguranime,
            int(infoAffichee), c.nbExercicesAbordes};
  }
};

// ---------------------------------------------------------------- arbres

TEST_F(GestionnairesFenetre, SeuleLaFeuilleChoisieOuvreSaPage) {
  PoserExercice({3, 3, EnonceSerie});
  struct Tcas {
    Tarbre* arbre;
    int rubrique, feuille;
    bool (*ouverte)(const TdonneesCommunes&, const TfenetrePrincipale&);
  };
  const Tcas cas[] = {
      {f->ArbreChoixExercice, 2, 3,
       [](const TdonneesCommunes& c, const TfenetrePrincipale& f) {
         return c.exercice == 3 && f.PageControle->FeuilleActive() == f.PageExercice && f.BoutonBilan->Actif();
       }},
      {f->ArbreChoixCours, 1, 5,
       [](const TdonneesCommunes& c, const TfenetrePrincipale& f) {
         return c.numeroPageCours == 1005 && f.PageControle->FeuilleActive() == f.PageCours;
       }},
      {f->ArbreChoixFiguranime, 0, 1,
       [](const TdonneesCommunes& c, const TfenetrePrincipale& f) {
         return c.numeroPageFiguranime == 1501 && f.PageControle->FeuilleActive() == f.PageFiguranime;
       }},
      // Une note de l'index par thème, une page de cours de l'index alphabétique.
      {f->ArbreParTheme, 1, 7,
       [](const TdonneesCommunes&, const TfenetrePrincipale&) {
         return infoAffichee && InfoObj && InfoObj->numeroInfo == 2007;
       }},
      {f->ArbreAlphabetique, 1, 2,
       [](const TdonneesCommunes& c, const TfenetrePrincipale&) { return c.numeroPageCours == 1024; }},
  };
  EXPECT_FALSE(f->BoutonBilan->Actif());
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.arbre->Nom());
    const std::vector<int> avant = Etat();
    // Une rubrique, puis le retrait à gauche de la feuille : rien ne s'ouvre.
    CliquerNoeud(*k.arbre, k.rubrique);
    EXPECT_EQ(IndiceNoeud(k.arbre->Selection()), k.rubrique);
    CliquerNoeud(*k.arbre, k.feuille, -4);
    EXPECT_EQ(Etat(), avant);
    CliquerNoeud(*k.arbre, k.feuille);
    EXPECT_TRUE(k.ouverte(c, *f));
    FermerInfo();
  }
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Addition à poser (1/2)");
}

TEST_F(GestionnairesFenetre, UneAutreFeuillePendantUneSerieDemandeConfirmation) {
  PoserExercice({3, 3, EnonceSerie});
  PoserExercice({5, 5, EnonceCinq});
  Tarbre& arbre = *f->ArbreChoixExercice;
  CliquerNoeud(arbre, 3);
  ASSERT_EQ(c.exercice, 3);
  EXPECT_TRUE(services.questions.empty());
  f->PageControle->DefinirFeuilleActive(f->PageMenu);
  services.reponseOuiNon = false;
  CliquerNoeud(arbre, 5);
  EXPECT_EQ(services.questions.size(), 1u);
  EXPECT_EQ(c.exercice, 3);
  EXPECT_TRUE(c.exerciceEnCours);
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageMenu);
  EXPECT_NE(Titre().find("Addition à poser"), std::string::npos);
  services.reponseOuiNon = true;
  CliquerNoeud(arbre, 5);
  EXPECT_EQ(c.exercice, 5);
  EXPECT_NE(Titre().find("Calculs avec des durées"), std::string::npos);
}

// Le second appui d'un double clic n'ouvre rien : sans quoi il demanderait
// d'abandonner la série qu'ouvre le premier.
TEST_F(GestionnairesFenetre, DoubleClicSurUneFeuilleOuvreUneFois) {
  PoserExercice({3, 3, EnonceSerie});
  Tarbre& arbre = *f->ArbreChoixExercice;
  arbre.RendreVisible(arbre.Noeud(3));
  Tapplication::TraiterMessages();
  const Trect r = arbre.RectangleNoeud(arbre.Noeud(3));
  SimulerDoubleClic(arbre, r.gauche + 8, (r.haut + r.bas) / 2);
  Tapplication::TraiterMessages();
  EXPECT_EQ(c.exercice, 3);
  EXPECT_EQ(c.nbExercicesAbordes, 1);
  EXPECT_TRUE(services.questions.empty());
}

// Bas choisit le nœud qui suit dans l'ordre absolu, ancêtres déployés : une
// ligne par appui, même pour entrer dans un chapitre replié.
TEST_F(GestionnairesFenetre, BasDansLArbreDesExercices) {
  Tarbre& arbre = *f->ArbreChoixExercice;
  arbre.Selectionner(arbre.Noeud(68));
  arbre.Replier(arbre.Noeud(68));
  Tapplication::TraiterMessages();
  SimulerTouche(arbre, toucheBas);
  Tapplication::TraiterMessages();
  EXPECT_TRUE(arbre.EstDeploye(arbre.Noeud(68)));  // l'arbre seul passerait au chapitre 3, replié
  EXPECT_EQ(IndiceNoeud(arbre.Selection()), 69);
  // Depuis une feuille, la feuille suivante, pas celle d'après.
  arbre.Selectionner(arbre.Noeud(3));
  SimulerTouche(arbre, toucheBas);
  Tapplication::TraiterMessages();
  EXPECT_EQ(IndiceNoeud(arbre.Selection()), 4);
  // Sur le dernier nœud, rien ne change.
  arbre.Selectionner(arbre.Noeud(583));
  SimulerTouche(arbre, toucheBas);
  Tapplication::TraiterMessages();
  EXPECT_EQ(IndiceNoeud(arbre.Selection()), 583);
  // Les autres touches ne choisissent rien de plus que l'arbre.
  SimulerTouche(arbre, toucheEntree);
  EXPECT_EQ(IndiceNoeud(arbre.Selection()), 583);
  EXPECT_FALSE(c.exerciceEnCours);
}

// ---------------------------------------------------------------- champs de réponse

TEST_F(GestionnairesFenetre, HautEtBasEntreLesChamps) {
  PoserExercice({3, 3, EnonceChamps});
  struct Tcas {
    int champs;
    std::vector<int> bas, haut;  // le champ qui a le focus après chaque touche
  };
  const Tcas cas[] = {{1, {1, 1, 1}, {1, 1, 1}}, {2, {2, 2, 2}, {1, 1, 1}}, {3, {2, 3, 3}, {2, 1, 1}}};
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.champs);
    nbChampsEssai = k.champs;
    Ouvrir(3);
    ASSERT_EQ(ChampAvecFocus(), 1);
    std::vector<int> bas, haut;
    int champ = 1;
    for (int i = 0; i < 6 && champ != 0; ++i) {
      SimulerTouche(*Champ(champ), i < 3 ? toucheBas : toucheHaut);
      champ = ChampAvecFocus();
      (i < 3 ? bas : haut).push_back(champ);
    }
    EXPECT_EQ(bas, k.bas);
    EXPECT_EQ(haut, k.haut);
  }
}

// ---------------------------------------------------------------- boutons

// « Suite » et « Sommaire » attendent la fin du délai ; Entrée sur « Suite »
// qui a le focus passe ensuite à la question suivante.
TEST_F(GestionnairesFenetre, SuiteEtSommaireApresLeDelai) {
  PoserExercice({3, 3, EnonceSerie});
  Ouvrir(3);
  Taper(1, "7");
  Entree();
  ASSERT_TRUE(Terminee());
  ASSERT_GT(c.delaiSuite, 0);
  ASSERT_TRUE(f->BoutonSuite->AFocus());
  Suite();
  SimulerTouche(*f->BoutonSuite, toucheEntree);
  EXPECT_EQ(c.question, 1);
  EXPECT_TRUE(Terminee());
  Battre();
  ASSERT_EQ(c.delaiSuite, 0);
  SimulerTouche(*f->BoutonSuite, toucheEntree);
  EXPECT_EQ(c.question, 2);
  EXPECT_FALSE(Terminee());

  Taper(1, "7");
  Entree();
  ASSERT_TRUE(f->BoutonSommaire->Visible());
  Sommaire();
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageExercice);
  Battre();
  Sommaire();
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageMenu);
  EXPECT_TRUE(f->ArbreChoixExercice->AFocus());
}

TEST_F(GestionnairesFenetre, SolutionSeulementQuandElleEstProposee) {
  PoserExercice({3, 3, EnonceSerie});
  Ouvrir(3);
  f->BoutonSolution->Montrer();  // montré sans être proposé : rien
  Solution();
  EXPECT_EQ(c.nbSolutionsDemandees, 0);
  EXPECT_FALSE(Terminee());
  f->BoutonSolution->Cacher();
  for (int i = 0; i < 5 && !f->BoutonSolution->Visible(); ++i) {
    Modifier();
    Taper(1, "8");
    Valider();
  }
  ASSERT_TRUE(f->BoutonSolution->Visible());
  Solution();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(c.nbSolutionsDemandees, 1);
  EXPECT_EQ(ImageVerdict(), f->ImageSolution);
  f->BoutonSolution->Montrer();  // la question finie : rien de plus
  Solution();
  EXPECT_EQ(c.nbSolutionsDemandees, 1);
}

TEST_F(GestionnairesFenetre, BilanOuvreEtFermeLeBilan) {
  TboutonRapide& bilan = *f->BoutonBilan;
  SimulerSourisBas(bilan, 10, 10);  // inactif au départ
  EXPECT_FALSE(infoAffichee);
  bilan.DefinirActif(true);
  SimulerSourisBas(bilan, 10, 10);
  ASSERT_TRUE(infoAffichee);
  EXPECT_EQ(InfoObj->numeroInfo, infoBilan);
  SimulerSourisBas(bilan, 10, 10);
  EXPECT_FALSE(infoAffichee);
}

// « Après » et « Avant » sautent les rubriques de l'arbre des cours ; sans page
// ouverte, ils mènent à la première et à la dernière. Le parcours vide
// l'historique de « Retour », qui ne fait rien sans historique.
TEST_F(GestionnairesFenetre, CoursSuivantEtPrecedent) {
  TboutonRapide& apres = *f->BoutonCoursSuivant;
  TboutonRapide& avant = *f->BoutonCoursPrecedent;
  SimulerClic(avant, 10, 10);
  EXPECT_EQ(c.numeroPageCours, 1150);
  c.numeroPageCours = 0;
  apres.DefinirActif(true);
  SimulerClic(apres, 10, 10);
  EXPECT_EQ(c.numeroPageCours, 1002);
  EXPECT_FALSE(avant.Actif());  // la première page de son chapitre

  OuvrirPageCours(1005);
  SimulerClic(apres, 10, 10);
  EXPECT_EQ(c.numeroPageCours, 1007);
  SimulerClic(avant, 10, 10);
  EXPECT_EQ(c.numeroPageCours, 1005);
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageCours);

  SuivreLien(1013);
  ASSERT_EQ(c.nbHistorique, 1);
  ASSERT_TRUE(f->BoutonRetour->Visible());
  SimulerClic(apres, 10, 10);
  EXPECT_EQ(c.numeroPageCours, 1014);
  EXPECT_EQ(c.nbHistorique, 0);
  EXPECT_FALSE(f->BoutonRetour->Visible());
  f->BoutonRetour->Montrer();
  Retour();
  EXPECT_EQ(c.numeroPageCours, 1014);
  EXPECT_EQ(c.nbHistorique, 0);
}

TEST_F(GestionnairesFenetre, EtapesDesFiguranimes) {
  c.numeroPageFiguranime = 1510;
  OuvrirFiguranime();
  ASSERT_TRUE(f->BoutonAvancer->Visible());
  ASSERT_GT(c.nbEtapesFiguranime, 2);
  SimulerClic(*f->BoutonAvancer, 10, 10);
  SimulerClic(*f->BoutonAvancer, 10, 10);
  EXPECT_EQ(c.etapeFiguranime, 3);
  SimulerClic(*f->BoutonReculer, 10, 10);
  EXPECT_EQ(c.etapeFiguranime, 2);
}

// ---------------------------------------------------------------- souris des zones de texte

TEST_F(GestionnairesFenetre, LEnonceCocheSuitSesLiensEtFermeLaFenetre) {
  PoserExercice({3, 3, EnonceCases});
  Ouvrir(3);
  TboiteDessin& boite = *f->zoneTexteEnonce;
  CliquerCase(1);
  EXPECT_TRUE(c.cases[1].choisie);
  // Une réponse fausse attend « Modifier » : les cases ne répondent plus.
  f->BoutonReessayer->Montrer();
  CliquerCase(2);
  EXPECT_FALSE(c.cases[2].choisie);
  f->BoutonReessayer->Cacher();
  // La fenêtre d'information montrée : le clic la ferme, rien d'autre.
  AfficherInfo(infoAPropos);
  CliquerCase(2);
  EXPECT_FALSE(infoAffichee);
  EXPECT_FALSE(c.cases[2].choisie);

  // Le pointeur sur le lien : la main ; ailleurs, le pointeur ordinaire.
  const Tlien lien = PremierLien(boite, c.zoneTexteEnonce);
  ASSERT_GT(lien.page, 1001);
  SimulerSourisDeplace(boite, lien.gauche + 1, lien.haut + 1);
  EXPECT_EQ(boite.Curseur(), crMain);
  EXPECT_EQ(c.pageDemandee, lien.page);
  SimulerSourisDeplace(boite, lien.droite + 40, lien.bas + 40);
  EXPECT_EQ(boite.Curseur(), crDefaut);
  EXPECT_EQ(c.pageDemandee, 0);
  AfficherInfo(infoAPropos);
  CliquerLien(boite, lien);
  EXPECT_FALSE(infoAffichee);
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageExercice);
  CliquerLien(boite, lien);
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageCours);
  EXPECT_EQ(c.numeroPageCours, lien.page);
  EXPECT_TRUE(c.exerciceEnCours);
}

// Dans le cours, la solution et le texte des Figuranimes, le clic qui ferme la
// fenêtre d'information suit encore le lien qu'il touche.
TEST_F(GestionnairesFenetre, LesAutresZonesSuiventLeLienMemeFenetreMontree) {
  struct Tcas {
    TboiteDessin* boite;
    Tzone* zone;
    TfeuilleOnglet* feuille;
  };
  const Tcas cas[] = {{f->ZoneTexteCours, c.zoneTexteCours, f->PageCours},
                      {f->ZoneTexteSolution, c.zoneTexteSolution, f->PageExercice},
                      {f->ZoneTexteFiguranime, c.zoneTexteFiguranime, f->PageFiguranime}};
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.boite->Nom());
    c.numeroPageCours = 0;
    f->PageControle->DefinirFeuilleActive(k.feuille);
    AjouterTexteNoir(k.zone, "Revois le $LC02_C1;cours;.", 2, 3);
    const Tlien lien = PremierLien(*k.boite, k.zone);
    AfficherInfo(infoAPropos);
    CliquerLien(*k.boite, lien);
    EXPECT_FALSE(infoAffichee);
    EXPECT_EQ(c.numeroPageCours, lien.page);
    EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageCours);
  }
}

// Chaque zone de texte note la position et l'action de la souris ; le cours
// passe son relâchement à sa zone sans le noter, l'énoncé n'en a pas.
TEST_F(GestionnairesFenetre, LesZonesDeTexteNotentLaSouris) {
  const std::pair<TboiteDessin*, int> cas[] = {{f->zoneTexteEnonce, sourisDeplace},
                                               {f->ZoneTexteSolution, sourisHaut},
                                               {f->ZoneTexteCours, sourisDeplace},
                                               {f->ZoneTexteFiguranime, sourisHaut}};
  for (auto [boite, apresRelachement] : cas) {
    SCOPED_TRACE(boite->Nom());
    SimulerSourisBas(*boite, 31, 42);
    EXPECT_EQ(c.sourisAction, sourisBas);
    EXPECT_EQ(c.sourisX, 31);
    EXPECT_EQ(c.sourisY, 42);
    SimulerSourisDeplace(*boite, 33, 44, ssGauche);
    EXPECT_EQ(c.sourisAction, sourisDeplace);
    SimulerSourisHaut(*boite, 35, 46);
    EXPECT_EQ(c.sourisAction, apresRelachement);
    EXPECT_EQ(c.sourisX, apresRelachement == sourisHaut ? 35 : 33);
  }
}

// Sur la page de la multiplication des fractions, la souris du texte va d'abord
// au quadrillage : le coin du rectangle jaune tiré par de vrais événements, et
// les liens ne sont pas testés pendant ce temps.
TEST_F(GestionnairesFenetre, LeQuadrillageDeLaMultiplicationPrendLaSouris) {
  c.numeroPageFiguranime = 1501;
  OuvrirFiguranime();
  Tzone* z = c.zoneTexteFiguranime;
  ASSERT_EQ(z->valeurs[3], 7);
  ASSERT_EQ(z->valeurs[4], 5);
  // Les nœuds du quadrillage de 9 x 9 carreaux.
  const double x0 = ZoneVersPixelX(z, 1.3), y0 = ZoneVersPixelY(z, 2.7);
  const double carreau = (ZoneVersPixelX(z, 7.3) - x0) / 9;
  auto px = [&](int m) { return int(x0 + carreau * m + 0.5); };
  auto py = [&](int n) { return int(y0 + carreau * n + 0.5); };
  TboiteDessin& boite = *f->ZoneTexteFiguranime;
  c.pageDemandee = 77;
  SimulerSourisBas(boite, px(7), py(5));
  SimulerSourisDeplace(boite, px(3), py(4), ssGauche);
  SimulerSourisHaut(boite, px(3), py(4));
  EXPECT_EQ(z->valeurs[3], 3);
  EXPECT_EQ(z->valeurs[4], 4);
  EXPECT_EQ(c.pageDemandee, 77);
  EXPECT_EQ(c.sourisAction, sourisHaut);
}

// ---------------------------------------------------------------- panneau des outils

TEST_F(GestionnairesFenetre, LaSourisDuPanneauDesOutils) {
  TboiteDessin& boite = *f->ZoneOutilsDessin;
  boite.PeindreMaintenant();
  const Trect range = c.rectsTypesOutil[typeOutilRange];
  ASSERT_GT(range.Largeur(), 0);
  SimulerSourisDeplace(boite, (range.gauche + range.droite) / 2, (range.haut + range.bas) / 2);
  EXPECT_EQ(boite.Curseur(), crMain);
  AfficherInfo(infoAPropos);
  SimulerSourisBas(boite, 37, 37);
  EXPECT_FALSE(infoAffichee);
}

// ---------------------------------------------------------------- peintures

TEST_F(GestionnairesFenetre, LEnoncePeintLHorlogeEtLesCases) {
  PoserExercice({3, 3, EnonceChronometreCases});
  Ouvrir(3);
  TboiteDessin& boite = *f->zoneTexteEnonce;
  const TcaseReponse& k = c.cases[1];
  const int xCase = int(k.gauche) + 4, yCase = int((k.haut + k.bas) / 2);
  const int xHorloge = horlogeQuestions->gauche + 6, yHorloge = horlogeQuestions->haut + 50;
  boite.PeindreMaintenant();
  EXPECT_EQ(boite.Tampon().Pixel(xCase, yCase), clBlanc);
  EXPECT_EQ(boite.Tampon().Pixel(xHorloge, yHorloge), CouleurRVB(255, 255, 128));  // fond de l'horloge
  horlogeQuestions->visible = false;
  boite.PeindreMaintenant();
  EXPECT_EQ(boite.Tampon().Pixel(xHorloge, yHorloge), couleurFondEnonce);
  EXPECT_EQ(boite.Tampon().Pixel(xCase, yCase), clBlanc);
}

TEST_F(GestionnairesFenetre, LesFiguresSontEncadrees) {
  const std::pair<TboiteDessin*, Tzone*> figures[] = {{f->zoneFigureEnonce, c.zoneFigureEnonce},
                                                      {f->ZoneFigureSolution, c.zoneFigureSolution},
                                                      {f->ZoneFigureFiguranime, c.zoneFigureFiguranime}};
  for (auto [boite, zone] : figures) {
    SCOPED_TRACE(boite->Nom());
    ViderZone(zone);
    boite->PeindreMaintenant();
    const Timage& t = boite->Tampon();
    const int l = zone->largeur, h = zone->hauteur;
    for (auto [x, y] : {std::pair{0, 0}, {l - 1, h / 2}, {l / 2, h - 1}, {0, h - 1}}) EXPECT_EQ(t.Pixel(x, y), clNoir);
    EXPECT_EQ(t.Pixel(1, 1), clBlanc);
    EXPECT_EQ(t.Pixel(l - 2, h - 2), clBlanc);
  }
}

TEST_F(GestionnairesFenetre, LeTexteDesFiguranimesPorteLeTraitDeSaPage) {
  TboiteDessin& boite = *f->ZoneTexteFiguranime;
  boite.PeindreMaintenant();
  EXPECT_EQ(boite.Tampon().Pixel(400, 2), couleurFondEnonce);  // aucune page
  c.numeroPageFiguranime = 1502;
  OuvrirFiguranime();
  boite.PeindreMaintenant();
  for (int x : {25, 400, 749}) EXPECT_EQ(boite.Tampon().Pixel(x, 2), couleurFiguranime) << x;
  EXPECT_EQ(boite.Tampon().Pixel(400, 6), couleurFondEnonce);
}

TEST_F(GestionnairesFenetre, LePanneauDesOutilsSePeint) {
  TboiteDessin& boite = *f->ZoneOutilsDessin;
  boite.PeindreMaintenant();
  // Le fond du cadre des genres, de (6, 6) à (327, 119), entre ses boutons.
  int fond = 0;
  for (int y = 6; y < 119; ++y)
    for (int x = 6; x < 327; ++x) fond += boite.Tampon().Pixel(x, y) == c.couleurOutil;
  EXPECT_GT(fond, 321 * 113 / 3);
  EXPECT_EQ(boite.Tampon().Pixel(540, 125), clBlanc);
}

}  // namespace
