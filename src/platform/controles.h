// Les contrôles de la fenêtre : fiche, panneaux, classeur à onglets, arbres,
// zones de saisie, boutons, boîtes de dessin, minuteries. Chaque contrôle porte
// le nom qu'on lui donne à la création ; sa géométrie est explicite et suit les
// alignements de la bibliothèque graphique d'origine (haut, bas, gauche, droite, client).
// Un parent possède ses enfants.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canevas.h"
#include "platform/image.h"
#include "platform/types.h"

struct TcontroleInterne;  // détail de la couche graphique

enum Talignement { alAucun = 0, alHaut, alBas, alGauche, alDroite, alClient };

class Tcontrole {
 public:
  Tcontrole(Tcontrole* parent, const std::string& nom);
  virtual ~Tcontrole();
  Tcontrole(const Tcontrole&) = delete;
  Tcontrole& operator=(const Tcontrole&) = delete;

  const std::string& Nom() const { return nom_; }
  Tcontrole* Parent() const { return parent_; }
  const std::vector<Tcontrole*>& Enfants() const { return enfants_; }
  // Le contrôle de ce nom parmi les descendants (ou celui-ci) ; nullptr sinon.
  Tcontrole* Trouver(const std::string& nom);

  int Gauche() const { return gauche_; }
  int Haut() const { return haut_; }
  int Largeur() const { return largeur_; }
  int Hauteur() const { return hauteur_; }
  void DefinirGauche(int v) { DefinirLimites(v, haut_, largeur_, hauteur_); }
  void DefinirHaut(int v) { DefinirLimites(gauche_, v, largeur_, hauteur_); }
  void DefinirLargeur(int v) { DefinirLimites(gauche_, haut_, v, hauteur_); }
  void DefinirHauteur(int v) { DefinirLimites(gauche_, haut_, largeur_, v); }
  void DefinirLimites(int gauche, int haut, int largeur, int hauteur);
  // Zone cliente (origine 0, 0 : celle des enfants).
  virtual Trect RectangleClient() const;
  // Partie de la zone cliente où se rangent les enfants alignés.
  virtual Trect RectangleAlignement() const { return RectangleClient(); }
  int LargeurClient() const { return RectangleClient().Largeur(); }
  int HauteurClient() const { return RectangleClient().Hauteur(); }

  Talignement Alignement() const { return alignement_; }
  virtual void DefinirAlignement(Talignement a);

  // « Visible » est le drapeau propre du contrôle.
  bool Visible() const { return visible_; }
  void DefinirVisible(bool v);
  void Montrer() { DefinirVisible(true); }
  void Cacher() { DefinirVisible(false); }
  // Visible, ainsi que tous ses parents.
  bool VisibleALEcran() const;

  bool Actif() const { return actif_; }
  void DefinirActif(bool a);

  TCouleur Couleur() const { return couleur_; }
  virtual void DefinirCouleur(TCouleur c);
  const std::string& Texte() const { return texte_; }  // légende (caption)
  virtual void DefinirTexte(const std::string& t);
  const std::string& Indice() const { return indice_; }  // bulle d'aide (hint)
  void DefinirIndice(const std::string& t);
  const Tpolice& Police() const { return police_; }
  virtual void DefinirPolice(const Tpolice& p);
  void DefinirDoubleTampon(bool v) { doubleTampon_ = v; }
  bool DoubleTampon() const { return doubleTampon_; }

  int Curseur() const { return curseur_; }
  void DefinirCurseur(int c);

  void DonnerFocus();
  bool AFocus() const;
  // Redessin au tour suivant de la boucle des messages, une fois pour toutes
  // les demandes d'ici là (sans effet si le contrôle n'est pas visible).
  virtual void Repeindre();
  // Redessin différé.
  virtual void Invalider();

  // Position d'un point du contrôle dans les coordonnées de l'écran.
  Tpoint VersEcran(Tpoint p) const;
  // Replace les enfants alignés.
  void AlignerEnfants();

  std::function<void(TboutonSouris, TetatTouches, int, int)> SurSourisBas;
  std::function<void(TetatTouches, int, int)> SurSourisDeplace;
  std::function<void(TboutonSouris, TetatTouches, int, int)> SurSourisHaut;
  // Touche enfoncée : mettre la touche à 0 l'efface.
  std::function<void(int&, TetatTouches)> SurToucheBas;
  std::function<void()> SurEntree;  // reçoit le focus (OnEnter)

  TcontroleInterne* interne = nullptr;  // détail de la couche graphique

 protected:
  // Appelé par les constructeurs des classes dérivées une fois le widget créé.
  void Attacher();
  virtual void ApresRedimensionnement() {}
  virtual Tcontrole* ConteneurEnfants() { return this; }

  std::string nom_;
  Tcontrole* parent_ = nullptr;
  std::vector<Tcontrole*> enfants_;
  int gauche_ = 0, haut_ = 0, largeur_ = 0, hauteur_ = 0;
  Talignement alignement_ = alAucun;
  bool visible_ = true;
  bool actif_ = true;
  TCouleur couleur_ = clFondBouton;
  std::string texte_;
  std::string indice_;
  Tpolice police_;
  bool doubleTampon_ = false;
  int curseur_ = crDefaut;
  friend struct TcontroleInterne;
  friend class TbarreBoutons;
};

// La fiche : fenêtre de premier niveau (fenêtre principale ou fenêtre sans bordure).
class Tfenetre : public Tcontrole {
 public:
  explicit Tfenetre(const std::string& nom, bool sansBordure = false);
  ~Tfenetre() override;
  void DefinirTexte(const std::string& t) override;  // titre
  void Afficher();  // montre la fiche (appelle SurAffichage) sans bloquer
  // Demande de fermeture, comme la commande de fermeture du système :
  // SurDemandeFermeture, puis, acceptée, SurFermeture ; la fenêtre principale
  // fermée met fin à la boucle des messages.
  void Fermer();
  bool Active() const;
  // Message privé déposé dans la file des messages, traité plus tard par SurMessage.
  void PosterMessage(int numero);
  // Appel déposé dans la file des messages : fait au tour suivant de la boucle,
  // après ce qui y attend déjà (une peinture en cours s'achève et se montre
  // d'abord) ; oublié si la fiche est défaite avant.
  void PosterAppel(std::function<void()> appel);

  std::function<void()> SurCreation;
  std::function<void()> SurAffichage;
  std::function<void()> SurRedimensionnement;
  std::function<void(bool&)> SurDemandeFermeture;
  std::function<void()> SurFermeture;
  std::function<void(int)> SurMessage;
  std::function<void()> SurDesactivation;
  // Vrai une fois fermée (la fenêtre principale fermée met fin au programme).
  bool Fermee() const { return fermee_; }

 protected:
  void ApresRedimensionnement() override;

 private:
  bool fermee_ = false;
  friend struct TcontroleInterne;
};

// Panneau : un biseau en relief d'un pixel (par défaut) que les enfants alignés
// laissent libre, et au besoin une bordure simple hors de la zone cliente.
class Tpanneau : public Tcontrole {
 public:
  Tpanneau(Tcontrole* parent, const std::string& nom);
  void DefinirBordureSimple(bool b);
  void DefinirBiseau(int largeur);
  Trect RectangleClient() const override;
  Trect RectangleAlignement() const override;
  void DefinirTexte(const std::string& t) override;
  void Repeindre() override;

 protected:
  void ApresRedimensionnement() override;

 private:
  bool bordure_ = false;
  int biseau_ = 1;
};

class TfeuilleOnglet;

// Classeur à onglets dessinés par le programme. La bande des onglets est
// gardée en image : elle n'est redessinée (SurDessinOnglet) que si la feuille
// active, la taille, la police, la couleur du fond ou une légende a changé.
class TclasseurOnglets : public Tcontrole {
 public:
  TclasseurOnglets(Tcontrole* parent, const std::string& nom);
  TfeuilleOnglet* AjouterFeuille(const std::string& nom);
  int NombreFeuilles() const { return int(feuilles_.size()); }
  TfeuilleOnglet* Feuille(int i) const;
  TfeuilleOnglet* FeuilleActive() const;
  int IndiceActif() const { return actif_index_; }
  // Change de feuille sans appeler SurChangement (comme l'affectation de la page active).
  void DefinirFeuilleActive(TfeuilleOnglet* f);
  void DefinirTailleOnglets(int largeur, int hauteur);
  int LargeurOnglet() const { return largeurOnglet_; }
  int HauteurOnglet() const { return hauteurOnglet_; }
  Trect RectangleOnglet(int i) const;
  Trect RectangleClient() const override;
  // La bande des onglets, au tour suivant de la boucle (les feuilles se
  // repeignent d'elles-mêmes quand elles changent).
  void Repeindre() override;
  // Image de la bande des onglets (tests et captures) ; redessinée, c'est une
  // autre image : celle qu'on a lue avant ne change pas.
  Timage ImageOnglets() const { return bande_; }
  // Dessine la bande des onglets dans son image, si ce dont elle dépend a
  // changé depuis son dernier dessin.
  void PeindreOnglets();
  // La bande à montrer de nouveau (une légende ou la feuille active changée).
  void InvaliderBande();

  std::function<void(Tcanevas&, int index, bool actif, const Trect&)> SurDessinOnglet;
  std::function<void()> SurChangement;

  // Clic sur l'onglet d'indice i (change de feuille puis SurChangement).
  void CliquerOnglet(int i);

 protected:
  void ApresRedimensionnement() override;

 private:
  // Tout ce dont dépend le dessin de la bande (le dessin des onglets posé ou non compris).
  struct TcleBande {
    bool dessin = false;
    int largeur = -1, hauteur = -1, largeurOnglet = 0, hauteurOnglet = 0, actif = -1;
    TCouleur fond;
    Tpolice police;
    std::vector<std::string> legendes;
    friend bool operator==(const TcleBande&, const TcleBande&) = default;
  };
  TcleBande CleBande() const;

  std::vector<TfeuilleOnglet*> feuilles_;
  int actif_index_ = -1;
  int largeurOnglet_ = 100;
  int hauteurOnglet_ = 24;
  Timage bande_;
  TcleBande cleBande_;
};

class TfeuilleOnglet : public Tcontrole {
 public:
  TfeuilleOnglet(TclasseurOnglets* classeur, const std::string& nom);
  TclasseurOnglets* Classeur() const { return classeur_; }
  // La légende de son onglet.
  void DefinirTexte(const std::string& t) override;
  int Index() const;

 private:
  TclasseurOnglets* classeur_;
};

// Barre de boutons : ses enfants visibles se rangent de gauche à droite.
class TbarreBoutons : public Tcontrole {
 public:
  TbarreBoutons(Tcontrole* parent, const std::string& nom);
  void DefinirHauteurBoutons(int h) { hauteurBoutons_ = h; RangerEnfants(); }
  void RangerEnfants();

 private:
  int hauteurBoutons_ = 22;
};

// Bouton : face dessinée (image portant ses mots) ou, à défaut, sa légende.
class Tbouton : public Tcontrole {
 public:
  Tbouton(Tcontrole* parent, const std::string& nom, bool prendFocus);
  void DefinirFace(const Timage& face, int nombreImages = 1);
  const Timage& Face() const { return face_; }
  void DefinirPlat(bool p);
  void DefinirTexte(const std::string& t) override;
  void Cliquer();  // clic programmé (comme Click)
  std::function<void()> SurClic;

 private:
  Timage face_;
  int nombreImages_ = 1;
  friend struct TcontroleInterne;
};

// Bouton rapide : ne prend jamais le focus.
class TboutonRapide : public Tbouton {
 public:
  TboutonRapide(Tcontrole* parent, const std::string& nom) : Tbouton(parent, nom, false) {}
};

// Bouton à image : prend le focus et se clique par Entrée.
class TboutonBitmap : public Tbouton {
 public:
  TboutonBitmap(Tcontrole* parent, const std::string& nom) : Tbouton(parent, nom, true) {}
};

class Tetiquette : public Tcontrole {
 public:
  Tetiquette(Tcontrole* parent, const std::string& nom);
  void DefinirTexte(const std::string& t) override;
  void DefinirCentre(bool c);
  void DefinirTailleAuto(bool a) { tailleAuto_ = a; }
  void DefinirCouleur(TCouleur c) override;
  void DefinirPolice(const Tpolice& p) override;

 private:
  bool tailleAuto_ = false;
};

// Séparateur : en le tirant, on redimensionne le contrôle aligné juste avant lui.
// Le pointeur, dessus, montre le sens où il se tire.
class Tseparateur : public Tcontrole {
 public:
  Tseparateur(Tcontrole* parent, const std::string& nom);
  void DefinirAlignement(Talignement a) override;
  // Déplace le séparateur de d pixels (vers la droite ou le bas).
  void Tirer(int d);
};

class Tarbre;
class TwidgetArbre;

// Nœud d'arbre : identifié par son indice absolu (ordre d'affichage, nœuds repliés compris).
struct TnoeudArbre {
  int indiceAbsolu = 0;
  int niveau = 0;
  std::string texte;
  TnoeudArbre* parent = nullptr;
  std::vector<TnoeudArbre*> enfants;
  void* element = nullptr;  // détail de la couche graphique
  bool AEnfants() const { return !enfants.empty(); }
};

class Tarbre : public Tcontrole {
 public:
  Tarbre(Tcontrole* parent, const std::string& nom);
  ~Tarbre() override;
  // Ajoute un nœud en dernier enfant de parent (nullptr : au premier niveau).
  // Les nœuds sont ajoutés dans l'ordre d'affichage.
  TnoeudArbre* AjouterNoeud(TnoeudArbre* parent, const std::string& texte);
  void Vider();
  int NombreNoeuds() const { return int(noeuds_.size()); }
  TnoeudArbre* Noeud(int indiceAbsolu) const;  // nullptr hors des bornes
  TnoeudArbre* Suivant(TnoeudArbre* n) const;   // suivant dans l'ordre absolu
  void Deployer(TnoeudArbre* n);
  void Replier(TnoeudArbre* n);
  bool EstDeploye(TnoeudArbre* n) const;
  void ToutReplier();
  // Sélectionne le nœud, déploie ses ancêtres et le fait défiler en vue.
  void Selectionner(TnoeudArbre* n);
  TnoeudArbre* Selection() const;
  void RendreVisible(TnoeudArbre* n);
  // Le nœud sous le point (coordonnées du contrôle), nullptr sinon.
  TnoeudArbre* NoeudEn(int x, int y) const;
  // Rectangle de la ligne du nœud (vide s'il n'est pas affiché).
  Trect RectangleNoeud(TnoeudArbre* n) const;
  void DefinirDeploiementAuto(bool v) { deploiementAuto_ = v; }
  bool DeploiementAuto() const { return deploiementAuto_; }
  void DefinirSelectionLigne(bool v);
  void DefinirRetrait(int pixels);
  int Retrait() const;

 private:
  // Les lignes de la couche graphique ne se font qu'au premier besoin
  // (affichage, déploiement, sélection…), toutes les nouvelles ensemble : les
  // arbres cachés au démarrage n'en coûtent rien.
  void ConstruireElements() const;
  // Le widget, ses lignes construites.
  TwidgetArbre* Vue() const;
  std::vector<std::unique_ptr<TnoeudArbre>> noeuds_;
  mutable size_t construits_ = 0;
  bool deploiementAuto_ = false;
  friend struct TcontroleInterne;
  friend class TwidgetArbre;
};

// Zone de saisie d'une ligne ; ne sélectionne pas tout en recevant le focus.
class Tsaisie : public Tcontrole {
 public:
  Tsaisie(Tcontrole* parent, const std::string& nom);
  void DefinirTexte(const std::string& t) override;
  const std::string& Texte() const;
  void DefinirLectureSeule(bool v);
  bool LectureSeule() const { return lectureSeule_; }
  // Nombre de caractères au plus (0 : sans limite) ; un texte plus long est coupé.
  void DefinirLongueurMax(int n);
  int LongueurMax() const;
  void DefinirCouleur(TCouleur c) override;
  void DefinirPolice(const Tpolice& p) override;
  void DefinirOrdreTabulation(int) {}
  int PositionCurseur() const;
  void DefinirPositionCurseur(int p);
  std::function<void()> SurChangement;

 private:
  bool lectureSeule_ = false;
  mutable std::string lu_;
  friend struct TcontroleInterne;
};

// Barre d'état à un seul panneau de texte.
class TbarreEtat : public Tcontrole {
 public:
  TbarreEtat(Tcontrole* parent, const std::string& nom);
  void DefinirCouleur(TCouleur c) override;
};

// Boîte à défilement vertical.
class TboiteDefilement : public Tcontrole {
 public:
  TboiteDefilement(Tcontrole* parent, const std::string& nom);
  Trect RectangleClient() const override;
  int PositionVerticale() const;
  void DefinirPositionVerticale(int p);
  void DefinirCouleur(TCouleur c) override;
  // Recalcule l'étendue défilable d'après les enfants.
  void AjusterDefilement();

 protected:
  void ApresRedimensionnement() override;
};

// Boîte de dessin : elle possède un tampon de la taille de sa zone cliente ;
// le programme dessine sur un canevas posé sur ce tampon, le contrôle le montre.
class TboiteDessin : public Tcontrole {
 public:
  TboiteDessin(Tcontrole* parent, const std::string& nom);
  ~TboiteDessin() override;
  Tcanevas& Canevas();
  const Timage& Tampon() const { return tampon_; }
  // Remplit le tampon de la couleur du parent puis appelle SurPeinture, puis
  // montre ; cachée (elle ou un parent), elle le fera quand elle se montrera.
  void Repeindre() override;
  // Même chose sans condition de visibilité (tests, captures).
  void PeindreMaintenant();
  void Invalider() override;
  std::function<void()> SurPeinture;
  bool EnPeinture() const { return enPeinture_; }

 protected:
  void ApresRedimensionnement() override;

 private:
  Timage tampon_;
  std::unique_ptr<Tcanevas> canevas_;
  bool enPeinture_ = false;
  friend struct TcontroleInterne;
};

// Support d'image (jamais montré quand il sert seulement de réserve d'image).
class TimageControle : public Tcontrole {
 public:
  TimageControle(Tcontrole* parent, const std::string& nom);
  void DefinirImage(const Timage& image);
  const Timage& Image() const { return image_; }
  void DefinirTailleAuto(bool a);

 private:
  Timage image_;
  bool tailleAuto_ = false;
};

// Lecteur du son d'erreur.
class TlecteurMedia : public Tcontrole {
 public:
  TlecteurMedia(Tcontrole* parent, const std::string& nom);
  std::string nomFichier;
  // Ouvre le fichier nomFichier ; faux s'il manque ou n'est pas un son lisible.
  bool Ouvrir();
  bool Ouvert() const { return ouvert_; }
  void Jouer();

 private:
  bool ouvert_ = false;
};

class Tminuterie {
 public:
  explicit Tminuterie(const std::string& nom);
  ~Tminuterie();
  Tminuterie(const Tminuterie&) = delete;
  Tminuterie& operator=(const Tminuterie&) = delete;
  const std::string& Nom() const { return nom_; }
  void DefinirIntervalle(int ms);
  int Intervalle() const { return intervalle_; }
  // Activer une minuterie déjà active ne la relance pas.
  void DefinirActive(bool a);
  bool Active() const { return active_; }
  // Un battement, comme si l'intervalle venait de s'écouler (tests).
  void Battre();
  std::function<void()> SurMinuterie;
  struct Tinterne;
  Tinterne* interne = nullptr;

 private:
  std::string nom_;
  int intervalle_ = 1000;
  bool active_ = false;
};
