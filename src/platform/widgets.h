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
#include <type_traits>

#include "platform/interne.h"

// Code de touche de la bibliothèque graphique d'origine pour une touche de Qt.
int CodeTouche(int cleQt);
TetatTouches EtatTouches(Qt::KeyboardModifiers m, Qt::MouseButtons b);
TboutonSouris BoutonDe(Qt::MouseButton b);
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
    if (controle->SurSourisHaut) {
      QPoint p = e->position().toPoint();
      controle->SurSourisHaut(BoutonDe(e->button()), EtatTouches(e->modifiers(), e->buttons()), p.x(), p.y());
    }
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
  void Bas(QMouseEvent* e, bool double_) {
    if (!controle->SurSourisBas) return;
    QPoint p = e->position().toPoint();
    TetatTouches etat = EtatTouches(e->modifiers(), e->buttons()) | (double_ ? ssDouble : 0);
    controle->SurSourisBas(BoutonDe(e->button()), etat, p.x(), p.y());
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
// ne sélectionne rien.
class TwidgetArbre : public Tmixte<QTreeWidget> {
 public:
  explicit TwidgetArbre(Tarbre* a);
  ~TwidgetArbre() override;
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
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& i, const QEvent* e) const override;
  // La colonne couvre au moins la largeur visible (sélection de ligne entière).
  int sizeHintForColumn(int colonne) const override;
  bool viewportEvent(QEvent* e) override;

 private:
  bool ligneEntiere_ = false;
  bool largeurPlanifiee_ = false;
  TstyleArbre* style_ = nullptr;
};

class TwidgetDefilement : public Tmixte<QScrollArea> {
 public:
  explicit TwidgetDefilement(TboiteDefilement* b) : Tmixte<QScrollArea>(b) {}
};
