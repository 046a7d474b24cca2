// Les boutons : bouton rapide (sans focus, plat hors survol) et bouton à image
// (prend le focus, se clique par Entrée), dessinés par nous.
#include <algorithm>

#include "platform/controles.h"
#include "platform/widgets.h"

// ---------------------------------------------------------------- Tbouton

Tbouton::Tbouton(Tcontrole* parent, const std::string& nom, bool prendFocus) : Tcontrole(parent, nom) {
  auto* w = new TwidgetBouton(this);
  w->setFocusPolicy(prendFocus ? Qt::StrongFocus : Qt::NoFocus);
  w->plat = !prendFocus;
  w->setAttribute(Qt::WA_OpaquePaintEvent);  // le fond du parent, puis la face : chaque pixel
  QObject::connect(w, &QAbstractButton::clicked, [this] {
    if (SurClic) SurClic();
  });
  TcontroleInterne::Installer(this, w);
}

void Tbouton::DefinirFace(const Timage& face, int nombreImages) {
  face_ = face;
  nombreImages_ = std::max(1, nombreImages);
  interne->widget->update();
}

void Tbouton::DefinirPlat(bool p) {
  static_cast<TwidgetBouton*>(interne->widget)->plat = p;
  interne->widget->update();
}

void Tbouton::DefinirTexte(const std::string& t) {
  Tcontrole::DefinirTexte(t);
  static_cast<QAbstractButton*>(interne->widget)->setText(VersUnicode(t));
}

void Tbouton::Cliquer() {
  if (actif_ && SurClic) SurClic();
}

void TwidgetBouton::paintEvent(QPaintEvent*) {
  auto* b = static_cast<Tbouton*>(controle);
  QPainter p(this);
  const QRect r = rect();
  const bool enfonce = isDown();
  // Fond du parent, puis face en relief (plate : relief au survol seulement).
  p.fillRect(r, VersQColor(b->Parent() ? b->Parent()->Couleur() : clFondBouton));
  if (!plat || survol_ || enfonce) {
    p.fillRect(r.adjusted(1, 1, -1, -1), VersQColor(clFondBouton));
    p.setPen(enfonce ? QColor(100, 100, 100) : QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(enfonce ? QColor(255, 255, 255) : QColor(100, 100, 100));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  const int d = enfonce ? 1 : 0;
  if (!b->Face().Vide()) {
    const QImage& img = b->Face().donnees->Image();
    QPoint coin((r.width() - img.width()) / 2 + d, (r.height() - img.height()) / 2 + d);
    // La face reste dans le relief : une face de la taille du bouton ne le couvre pas.
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    if (isEnabled()) {
      p.drawImage(coin, img);
    } else {
      // Face grisée : l'image passée en niveaux de gris éclaircis.
      QImage grise = img.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
      p.setOpacity(0.45);
      p.drawImage(coin, grise);
    }
    p.setClipping(false);
  } else {
    Tpolice police = b->Police();
    if (!isEnabled()) police.couleur = clGris;
    PeindreTexte(p, r.translated(d, d), police, b->Texte(), Qt::AlignCenter);
  }
  if (hasFocus()) {
    p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
    p.drawRect(r.adjusted(3, 3, -4, -4));
  }
}

void TwidgetBouton::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusPolicy() != Qt::NoFocus) {
    if (controle->SurToucheBas) {
      int touche = toucheEntree;
      controle->SurToucheBas(touche, EtatTouches(e->modifiers(), Qt::NoButton));
      if (touche == 0) return;
    }
    click();
    return;
  }
  Tmixte<QAbstractButton>::keyPressEvent(e);
}
