// Widgets Qt derrière les contrôles : ils transmettent souris, clavier et
// dessin au contrôle qui les porte.
#pragma once

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/interne.h"

// Code de touche de la bibliothèque graphique d'origine pour une touche de Qt.
int CodeTouche(int cleQt);
TetatTouches EtatTouches(Qt::KeyboardModifiers m, Qt::MouseButtons b);
TboutonSouris BoutonDe(Qt::MouseButton b);
// Code de pointeur (crDefaut, crMain...) d'une forme de Qt.
int CodeCurseur(Qt::CursorShape forme);
// Un texte dans une police de la bibliothèque graphique d'origine.
void PeindreTexte(QPainter& p, const QRect& r, const Tpolice& police, const std::string& texte, int alignement);

template <class Base>
class Tmixte : public Base {
 public:
  template <class... A>
  explicit Tmixte(Tcontrole* c, A&&... a) : Base(std::forward<A>(a)...), controle(c) {
    this->setMouseTracking(true);
  }
  Tcontrole* controle;
  std::function<void(QPainter&)> peinture;
  bool sourisApresBase = true;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (peinture) {
      QPainter p(this);
      peinture(p);
    } else if constexpr (!std::is_abstract_v<Base>) {
      Base::paintEvent(e);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    Base::mousePressEvent(e);
    Bas(e, false);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    Base::mouseDoubleClickEvent(e);
    Bas(e, true);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    Base::mouseMoveEvent(e);
    Deplace(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    Base::mouseReleaseEvent(e);
    Haut(e, e->position().toPoint());
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (controle->SurToucheBas) {
      int touche = CodeTouche(e->key());
      controle->SurToucheBas(touche, EtatTouches(e->modifiers(), Qt::NoButton));
      if (touche == 0) {
        e->accept();
        return;
      }
    }
    Base::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    if (controle->SurEntree) controle->SurEntree();
  }

  // Transmission au contrôle, sans le traitement du widget de base.
  void Bas(QMouseEvent* e, bool double_) { Bas(e, double_, e->position().toPoint()); }
  void Bas(QMouseEvent* e, bool double_, QPoint p) {
    if (!controle->SurSourisBas) return;
    TetatTouches etat = EtatTouches(e->modifiers(), e->buttons()) | (double_ ? ssDouble : 0);
    controle->SurSourisBas(BoutonDe(e->button()), etat, p.x(), p.y());
  }
  void Haut(QMouseEvent* e, QPoint p) {
    if (controle->SurSourisHaut)
      controle->SurSourisHaut(BoutonDe(e->button()), EtatTouches(e->modifiers(), e->buttons()), p.x(), p.y());
  }
  void Deplace(QMouseEvent* e) {
    if (!controle->SurSourisDeplace) return;
    QPoint p = e->position().toPoint();
    controle->SurSourisDeplace(EtatTouches(e->modifiers(), e->buttons()), p.x(), p.y());
  }
};

using TwidgetSimple = Tmixte<QWidget>;

class TwidgetFenetre : public Tmixte<QWidget> {
 public:
  explicit TwidgetFenetre(Tfenetre* f) : Tmixte<QWidget>(f) {}
  Tfenetre* Fenetre() const { return static_cast<Tfenetre*>(controle); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
};

class TwidgetBouton : public Tmixte<QAbstractButton> {
 public:
  explicit TwidgetBouton(Tbouton* b) : Tmixte<QAbstractButton>(b) {}
  bool plat = false;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  void enterEvent(QEnterEvent* e) override {
    survol_ = true;
    update();
    Tmixte<QAbstractButton>::enterEvent(e);
  }
  void leaveEvent(QEvent* e) override {
    survol_ = false;
    update();
    Tmixte<QAbstractButton>::leaveEvent(e);
  }

 private:
  bool survol_ = false;
};

class TwidgetSaisie : public Tmixte<QLineEdit> {
 public:
  explicit TwidgetSaisie(Tsaisie* s);

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

class TstyleArbre;

// Arbre à la manière de la bibliothèque graphique d'origine : seul le bouton gauche
// sélectionne, glisser ne change pas la sélection ; sans sélection de ligne
// entière, la sélection ne couvre que le texte et un clic à droite du texte
// ne sélectionne rien. Avec le déploiement automatique, le nœud choisi
// s'ouvre et la branche quittée se replie : les lignes glissent alors sous le
// pointeur, et la fin du clic (relâchement, double clic) suit la ligne
// appuyée là où elle est allée.
class TwidgetArbre : public Tmixte<QTreeWidget> {
 public:
  explicit TwidgetArbre(Tarbre* a);
  ~TwidgetArbre() override;
  // Le nœud courant passe de ancien à nouveau : le déploiement automatique se
  // fait aussitôt, ou, pendant un appui, une fois l'appui traité.
  void ChoixChange(QTreeWidgetItem* nouveau, QTreeWidgetItem* ancien);
  void DefinirLigneEntiere(bool v);
  bool LigneEntiere() const { return ligneEntiere_; }
  // Largeur du texte d'un nœud tel que le délégué le dessine (marges comprises).
  int LargeurTexte(const QTreeWidgetItem* it) const;
  // Le point (coordonnées de la fenêtre d'affichage) tombe-t-il à droite du texte de sa ligne ?
  bool ADroiteDuTexte(const QPoint& p) const;
  // La colonne prend la largeur du plus long texte affiché, au prochain tour
  // de la boucle des messages (un seul calcul pour une rafale de changements).
  void PlanifierLargeur();

 protected:
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& i, const QEvent* e) const override;
  // La colonne couvre au moins la largeur visible (sélection de ligne entière).
  int sizeHintForColumn(int colonne) const override;
  bool viewportEvent(QEvent* e) override;

 private:
  // Déploiement unique : la branche quittée se replie, le nœud choisi s'ouvre.
  void Deployer(QTreeWidgetItem* nouveau, QTreeWidgetItem* ancien);
  // Le point p, déplacé comme la ligne appuyée l'a été depuis l'appui ;
  // rien quand cette ligne n'est plus affichée.
  std::optional<QPoint> SuivreAppui(QPoint p) const;
  // Passe au widget de base l'événement e, porté au point p.
  template <class F>
  void Transmettre(QMouseEvent* e, QPoint p, F base);

  bool ligneEntiere_ = false;
  bool largeurPlanifiee_ = false;
  TstyleArbre* style_ = nullptr;
  // L'appui en cours : la ligne appuyée et sa place au moment de l'appui ;
  // le déploiement qui attend la fin du traitement de l'appui.
  QPersistentModelIndex appui_;
  QRect placeAppui_;
  bool enAppui_ = false;
  QTreeWidgetItem* choixAvant_ = nullptr;
  QTreeWidgetItem* choixApres_ = nullptr;
  bool deploiementEnAttente_ = false;
};

class TwidgetDefilement : public Tmixte<QScrollArea> {
 public:
  explicit TwidgetDefilement(TboiteDefilement* b) : Tmixte<QScrollArea>(b) {}
};
